#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcessEnvironment>
#include <QStringList>

#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// A command's run: its exit code, -1 where it did not exit by itself, and what it printed.
struct Ran
{
    int code = -1;
    QByteArray printed;
};

// Runs a command in `folder` with `environment`, its errors passed on to the test's. By fork and
// exec, the same on every system: QProcess starts a process in a way that qemu's user-mode
// emulation refuses, which runs a cross build's tests.
inline Ran run(const QStringList &command, const QString &folder = {},
    const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QList<QByteArray> arguments;
    for (const QString &argument : command)
        arguments << QFile::encodeName(argument);
    QList<QByteArray> variables;
    for (const QString &variable : environment.toStringList())
        variables << variable.toLocal8Bit();
    std::vector<char *> argv, envp;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    for (QByteArray &variable : variables)
        envp.push_back(variable.data());
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const QByteArray where = QFile::encodeName(folder);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        if (where.isEmpty() || chdir(where.constData()) == 0)
            execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(out[1]);
    Ran ran;
    char buffer[4096];
    while (child > 0) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0)
            ran.printed.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(out[0]);
    int status = 0;
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (child > 0 && WIFEXITED(status))
        ran.code = WEXITSTATUS(status);
    return ran;
}
