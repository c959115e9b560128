// The program's texts as data: the title rule of the boxes, the filling in of a text's blanks, the
// reasons of a file's failure, and the table by which the page takes them.
#include "filefailure.h"
#include "texts.h"

#include <doctest/doctest.h>

#include <set>
#include <string>
#include <vector>

TEST_CASE("the boxes' title: the file name, cut at its first full stop, the rest in lower case")
{
    struct Row
    {
        const char *path;
        const char *title;
    };
    const std::vector<Row> rows = {
        {"/usr/bin/spirala", "spirala"},
        {"/opt/SPIRALA.EXE", "Spirala"},
        {"/x/My.App.bin", "My"},
        {"spirala", "spirala"},
        {"/x/ÚHEL", "Úhel"},
        {"/x/SPIRÁLA", "Spirála"},
        {"/x/ŘEŽ", "Řež"},
        {"/x/ŁÓDŹ.exe", "Łódź"},
        {"/x/İIJ", "İij"},
        {"/x/A\u0130", "A\u0130"},
        {"/x/AΣ€\U0001F600", "AΣ€\U0001F600"},
        {"/x/", ""},
        {"/x/.hidden", ""},
        {"/x/A\xC3", "A\xC3"},
        {"/x/AB\xC1\x81", "Ab\xC1\x81"},
    };
    for (const Row &row : rows) {
        INFO(row.path);
        CHECK(applicationTitle(row.path) == row.title);
    }
    CHECK(applicationTitle(ProgramName) == "Spirala");
}

TEST_CASE("a text's blanks are filled in one pass")
{
    CHECK(fillIn("„%1“: %2", {"a.png", "full"}) == "„a.png“: full");
    CHECK(fillIn("%2 before %1", {"one", "two"}) == "two before one");
    CHECK(fillIn("%1", {"%2"}) == "%2");
    CHECK(fillIn("%1 %2", {"x"}) == "x %2");
    CHECK(fillIn("100 %", {"x"}) == "100 %");
    CHECK(fillIn("%%1", {"x"}) == "%x");
}

TEST_CASE("a file's failure is told in the program's words, any other in the system's, named so")
{
    const std::string system = "Input/output error";
    std::set<std::string> reasons;
    for (FileFailure failure :
        {FileFailure::NoSpace, FileFailure::TooLarge, FileFailure::ReadOnlyDisk,
            FileFailure::NoPermission, FileFailure::NoFolder, FileFailure::NameIsFolder})
        reasons.insert(fileFailureReason(failure, system));
    CHECK(reasons.size() == 6);
    CHECK(reasons.count("na disku není dost místa") == 1);
    CHECK(
        fileFailureReason(FileFailure::Other, system) == "systém hlásí chybu „Input/output error“");
}

TEST_CASE("every text has one name")
{
    std::set<std::string> names;
    for (const NamedText &t : namedTexts()) {
        INFO(t.name);
        CHECK(!t.text.empty());
        CHECK(names.insert(std::string(t.name)).second);
    }
    // By the names of their constants.
    CHECK(names.count("AngleMessage") == 1);
    CHECK(names.count("ProgramName") == 1);
}
