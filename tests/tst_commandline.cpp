#include "commandline.h"

#include <QTest>

#include <cstdio>
#include <memory>

namespace {

struct Outcome
{
    int code; // -1 where the program goes on to open its window
    QByteArray out;
    QByteArray err;
};

QByteArray contents(std::FILE *file)
{
    std::rewind(file);
    QByteArray text;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, file))
        text.append(buffer, qsizetype(n));
    return text;
}

Outcome run(const QStringList &arguments)
{
    QList<QByteArray> storage{"spirala"};
    for (const QString &argument : arguments)
        storage << argument.toUtf8();
    std::vector<char *> argv;
    for (QByteArray &argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::tmpfile(), &std::fclose);
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> err(std::tmpfile(), &std::fclose);
    const std::optional<int> code
        = answerCommandLine(int(argv.size() - 1), argv.data(), out.get(), err.get());
    return {code.value_or(-1), contents(out.get()), contents(err.get())};
}

} // namespace

class tst_CommandLine : public QObject
{
    Q_OBJECT

private slots:
    void options_data();
    void options();
};

void tst_CommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("outStart");
    QTest::addColumn<QByteArray>("err");

    const QByteArray help = "Použití: spirala";
    const QByteArray version = "spirala " SPIRALA_VERSION "\n";
    auto unknown = [](const char *option) {
        return QByteArray("spirala: neznámá volba „") + option
            + "“; nápovědu vypíše příkaz „spirala --help“.\n";
    };
    // clang-format off
    QTest::newRow("no arguments") << QStringList{} << -1 << QByteArray() << QByteArray();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << help << QByteArray();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << QByteArray();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QByteArray();
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QByteArray();
    QTest::newRow("long unknown option") << QStringList{"--bogus"} << 2 << QByteArray() << unknown("--bogus");
    QTest::newRow("short unknown option") << QStringList{"-x"} << 2 << QByteArray() << unknown("-x");
    QTest::newRow("the first unknown option is named")
        << QStringList{"-platform", "xcb", "-q", "--help"} << 2 << QByteArray() << unknown("-q");
    QTest::newRow("an unknown option before --help wins") << QStringList{"--bogus", "--help"} << 2 << QByteArray() << unknown("--bogus");
    QTest::newRow("--help before an unknown option wins") << QStringList{"--help", "--bogus"} << 0 << help << QByteArray();
    QTest::newRow("Qt's options with their values")
        << QStringList{"-platform", "wayland", "-style", "fusion", "--display", ":1", "-reverse", "-stylesheet=a.qss", "-qwindowtitle", "-x"}
        << -1 << QByteArray() << QByteArray();
    QTest::newRow("a value that looks like our option is Qt's")
        << QStringList{"-qwindowtitle", "--help"} << -1 << QByteArray() << QByteArray();
    QTest::newRow("-style=") << QStringList{"-style=fusion"} << -1 << QByteArray() << QByteArray();
    QTest::newRow("a Qt name run on is not Qt's") << QStringList{"-platforms"} << 2 << QByteArray() << unknown("-platforms");
    QTest::newRow("after -- nothing is an option") << QStringList{"--", "--bogus", "--help"} << -1 << QByteArray() << QByteArray();
    QTest::newRow("operands are not options") << QStringList{"file.txt", "-"} << -1 << QByteArray() << QByteArray();
    // clang-format on
}

void tst_CommandLine::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    QFETCH(QByteArray, outStart);
    QFETCH(QByteArray, err);

    const Outcome outcome = run(arguments);
    QCOMPARE(outcome.code, code);
    QVERIFY2(outcome.out.startsWith(outStart), outcome.out.constData());
    QCOMPARE(outcome.out.isEmpty(), outStart.isEmpty());
    QCOMPARE(outcome.err, err);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_commandline.moc"
