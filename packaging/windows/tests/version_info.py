#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Checks a Windows program file's version resource: a Simplified Chinese
block and an English one, each with the standard keys, the descriptions
given, and the translation table naming both.

    version_info.py FILE CHINESE_DESCRIPTION ENGLISH_DESCRIPTION

Needs pefile (Debian: python3-pefile)."""
import struct
import sys

import pefile

CHINESE, ENGLISH = 0x0804, 0x0409
KEYS = ("CompanyName", "FileDescription", "FileVersion", "LegalCopyright", "ProductName",
        "ProductVersion")


def fail(message):
    sys.exit(f"FAIL: {message}")


def version_resource(pe):
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        if kind.id == pefile.RESOURCE_TYPE["RT_VERSION"]:
            data = kind.directory.entries[0].directory.entries[0].data.struct
            return pe.get_data(data.OffsetToData, data.Size)
    fail("no version resource")


def translations(resource):
    """The languages the VarFileInfo's Translation table names (pefile keeps
    only one): after the key, 4-byte aligned, pairs of language and code page."""
    key = "Translation\0".encode("utf-16-le")
    at = resource.find(key)
    if at < 0:
        return []
    value_length = struct.unpack_from("<H", resource, at - 4)[0]
    values = (at + len(key) + 3) & ~3
    return [struct.unpack_from("<H", resource, values + i)[0] for i in range(0, value_length, 4)]


def blocks_and_translations(path):
    pe = pefile.PE(path, fast_load=True)
    pe.parse_data_directories(
        directories=[pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_RESOURCE"]])
    blocks = {}
    for file_info in getattr(pe, "FileInfo", []):
        for entry in file_info:
            for table in getattr(entry, "StringTable", []):
                language = int(table.LangID[:4], 16)
                blocks[language] = {k.decode(): v.decode() for k, v in table.entries.items()}
    return blocks, translations(version_resource(pe))


def main(path, chinese_description, english_description):
    blocks, languages = blocks_and_translations(path)
    for language, description in ((CHINESE, chinese_description), (ENGLISH, english_description)):
        block = blocks.get(language)
        if block is None:
            fail(f"{path}: no version block for language {language:04x}; has {sorted(blocks)}")
        missing = [key for key in KEYS if not block.get(key)]
        if missing:
            fail(f"{path}: block {language:04x} lacks {', '.join(missing)}")
        if block["FileDescription"] != description:
            fail(f"{path}: block {language:04x} describes the file as "
                 f"'{block['FileDescription']}', expected '{description}'")
        print(f"{path}: {language:04x} {block}")
    if not {CHINESE, ENGLISH} <= set(languages):
        fail(f"{path}: the translation table names {[f'{t:04x}' for t in languages]}")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
