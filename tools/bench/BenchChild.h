#pragma once

#include <map>
#include <string>

// Cases that need a process of their own (a fresh start, or one that has never loaded the GL
// driver) run the bench program again as a child: the child runs only the named part and
// writes its figures to a pipe as "name value" lines, which the parent reads back.
namespace benchchild {

using Figures = std::map<std::string, double>;
using Part = int (*)();

// Registers a part under its name, from a static initialiser of the case's file.
bool add(const char* name, Part part);
// In the child: runs the part the environment names and answers true with its exit code;
// false in the parent.
bool runIfChild(int& exitCode);
// In the parent: runs the part in a child and reads its figures; empty with error when the
// child failed.
Figures run(const char* name, std::string& error);
// In the child: one figure for the parent.
void report(const char* name, double value);

// The monotonic clock in milliseconds, the same in every process of the machine.
double monotonicMs();

}  // namespace benchchild
