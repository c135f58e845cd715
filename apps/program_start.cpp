/*
 * Turns the request read from the command line into one action. A folder dialog or a name prompt
 * prints the user's answer on standard output and exits with 0. Cancelling either one prints
 * nothing and exits with 1. A usage text goes to standard error with kStartFailure. Only the Play
 * action goes on to enterRequestedFolder, which reports a folder it cannot enter through the
 * standard-error writer given here. It returns nothing when the program should go on and open its
 * windows.
 */
#include "apps/program_start.hpp"

#include "core/shell/quiz_folder.hpp"

#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QString>

#include <cstdio>
#include <string_view>

namespace quiz {

namespace {

// Prints what the user chose for the launcher, which reads standard output.
int printChoice(const QString& choice) {
    // encodeName gives the text in the local file-name encoding, so the launcher reads bytes it
    // can use as a path.
    const QByteArray bytes = QFile::encodeName(choice);
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    // A failed flush means the launcher may never see the choice, so it counts as failure (status
    // 1).
    return std::fflush(stdout) == 0 ? 0 : 1;
}

int chooseFolder(const std::string& start) {
    const QString folder = QFileDialog::getExistingDirectory(
        nullptr, QStringLiteral("クイズフォルダを開く"), QFile::decodeName(start.c_str()));
    // An empty result is how the dialog reports a cancel.
    return folder.isEmpty() ? 1 : printChoice(folder);
}

int askQuizName(const std::string& hint) {
    QString label = QStringLiteral("新しいクイズの名前（フォルダの名前になります）:");
    if (!hint.empty())
        label = QString::fromUtf8(hint.c_str()) + QLatin1Char('\n') + label;
    bool ok = false;
    const QString name = QInputDialog::getText(nullptr, QStringLiteral("新しいクイズ"), label,
                                               QLineEdit::Normal, QString(), &ok);
    // ok is false only on cancel; an empty name that was accepted is still printed, as an empty
    // line.
    return ok ? printChoice(name) : 1;
}

} // namespace

std::optional<int> handleStartArguments(const std::string& program,
                                        const std::vector<std::string>& args,
                                        ui::Platform& platform, const std::string& caption) {
    const StartRequest request = startRequest(program, args);
    switch (request.action) {
    case StartRequest::Action::ChooseFolder:
        return chooseFolder(request.folder);
    case StartRequest::Action::AskQuizName:
        return askQuizName(request.hint);
    case StartRequest::Action::Usage:
        std::fprintf(stderr, "%s\n", request.hint.c_str());
        return kStartFailure;
    case StartRequest::Action::Play:
        break;
    }
    // Told through stdio: the programs use no iostreams, whose set-up would cost every start.
    return enterRequestedFolder(request, platform, caption, [](std::string_view text) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    });
}

} // namespace quiz
