#pragma once

#include <string>

// Money with its thousands separated by "," ("-1,234"); "0" for zero. Answers out.
std::string& convertToSeparatorNumber(std::string& out, int value);

// A duration as "mm:ss", or "h:mm:ss" from an hour on; seconds are not negative.
void convertToSeparatorTime(std::string& out, long seconds);
