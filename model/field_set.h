// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace flowmodel {

// The eleven text fields of the window, by their fixed roles.
enum class FieldIndex : int {
  kPipeBore = 0,      // mm
  kTemperature1 = 1,  // ℃
  kTemperature2 = 2,  // ℃
  kStateCode = 3,
  kDensity = 4,             // kg/m3
  kVelocity = 5,            // m/s
  kHeatRate = 6,            // GJ/h
  kFlowInput = 7,           // t/h, find-differential-pressure mode
  kDiffPressureResult = 8,  // Pa
  kDiffPressureInput = 9,   // Pa, find-flow mode
  kFlowResult = 10,         // t/h
};

inline constexpr int kFieldCount = 11;

// Read and write access to the field texts (UTF-8). In the window, writing a
// text triggers that field's change check just as typing does.
class FieldSet {
 public:
  virtual ~FieldSet() = default;
  virtual std::string Text(FieldIndex index) const = 0;
  virtual void SetText(FieldIndex index, const std::string& text) = 0;
};

}  // namespace flowmodel
