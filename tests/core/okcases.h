#pragma once

#include "inputcommands.h"
#include "spiral.h"

#include <string>
#include <string_view>
#include <vector>

// OK's rules as a table of cases, the one source of them for every suite: the core's runs them
// all; the front ends' pick a few by name to see that their controls reach the core and how they
// show its reports.

// A report the user sees, with the values stored while it is open.
struct OkReport
{
    Report::Kind kind;
    std::string text;
    double fi;
    double a;
};

struct OkCase
{
    std::string name;
    std::string angle;
    std::string coefficient;
    // The spiral before OK.
    SpiralState before;
    std::vector<OkReport> reports;
    // The values stored once OK is over, and whether it drew the axes.
    double fi;
    double a;
    bool axes;
};

const std::vector<OkCase> &okCases();

// A case by its name; throws std::invalid_argument for a name the table does not have.
const OkCase &okCase(std::string_view name);
