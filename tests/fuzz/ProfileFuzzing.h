// What the profile fuzz target does with every input, and what a test does
// with every input the fuzzer found: the profile editor's way of opening a
// profile file, and every calculator and drawing the profile then feeds.
#pragma once

#include <QString>

// The largest raster counted here: enough for every kind of profile, small
// enough to keep the fuzzer fast. The editor counts up to RasterPixelLimit.
inline constexpr long long LargestFuzzedRasterPixels = 250'000;

// Opens fileName as the profile editor does. When it reads: computes and
// draws every thin-walled fragment, draws every massive fragment alone and
// all together on the editor's image and counts them by raster (up to
// LargestFuzzedRasterPixels), and draws the text as the section dialogs'
// preview does. Errors the program reports (std::exception) are its answer
// and end that calculation; any other failure is a finding. Needs a
// QGuiApplication.
void ReadAndDrawProfile(const QString &fileName);
