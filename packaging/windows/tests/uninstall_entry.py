#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Prints a program's entry in the current user's uninstall list, as a Wine
prefix stores it in user.reg, one NAME=VALUE a line: strings unescaped,
DWORDs as decimal numbers. Prints nothing if there is no such entry.

    uninstall_entry.py USER_REG KEY_NAME"""
import re
import sys

ESCAPES = re.compile(r'\\(x[0-9a-fA-F]{1,4}|.)')


def unescape(text):
    def one(match):
        code = match.group(1)
        if code[0] == "x":
            return chr(int(code[1:], 16))
        return {"n": "\n", "r": "\r", "t": "\t", "0": "\0"}.get(code, code)
    return ESCAPES.sub(one, text)


def main(user_reg, key_name):
    header = "[" + "\\\\".join(
        ["Software", "Microsoft", "Windows", "CurrentVersion", "Uninstall", key_name]) + "]"
    inside = False
    with open(user_reg, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            line = line.rstrip("\n")
            if line.startswith("["):
                inside = line.split(" ")[0] == header
            elif inside:
                value = re.fullmatch(r'"((?:[^"\\]|\\.)*)"=(?:"((?:[^"\\]|\\.)*)"|dword:([0-9a-f]{8}))',
                                     line)
                if value:
                    name, text, dword = value.groups()
                    print(f"{unescape(name)}={int(dword, 16) if dword else unescape(text)}")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
