// quiztool print: a worksheet of the quiz's questions, and with --answers its answer key, as
// PDF (the sheet: worksheet.hpp; the drawing: tools/worksheet_pdf).

#include "tools/quiztool/commands.hpp"
#include "tools/quiztool/messages.hpp"
#include "tools/quiztool/output_guard.hpp"
#include "tools/quiztool/question_source.hpp"
#include "tools/quiztool/terminal_text.hpp"
#include "tools/quiztool/worksheet.hpp"

namespace quiztool {
namespace {

// Set once at startup by setWorksheetPrinter; null means printWorksheet cannot draw and refuses to
// run.
WorksheetPrinter printer = nullptr;

// Tells each picture the drawing noted on the sheet in its place.
void tellUnprinted(const std::vector<UnprintedPicture>& unprinted, std::ostream& err) {
    // One line per picture, each name passed through terminalText before it is shown.
    for (const UnprintedPicture& p : unprinted) {
        const std::string question = std::to_string(p.question);
        if (p.tooLarge)
            err << fill(tr("quiztool: question {1}: the picture {2} is too large to print ({3} × "
                           "{4} pixels); the sheet notes it in its place"),
                        {question, terminalText(p.name), std::to_string(p.width),
                         std::to_string(p.height)});
        else
            err << fill(tr("quiztool: question {1}: the picture {2} cannot be read as a picture; "
                           "the sheet notes it in its place"),
                        {question, terminalText(p.name)});
        err << '\n';
    }
}

} // namespace

void setWorksheetPrinter(WorksheetPrinter p) {
    printer = p;
}

WorksheetPrinter worksheetPrinter() {
    return printer;
}

std::string printHelp() {
    // The text is translated before fill puts in the highest seed, so the number is not part of
    // the translated id.
    return fill(
        tr("  print KIND --output FILE\n"
           "                    Write a worksheet to print as the PDF FILE (or -o FILE): the\n"
           "                    quiz name, a line for the learner's name and class, and the\n"
           "                    present questions numbered, each with its picture and room\n"
           "                    for the answer (a box to write in, ○ and × to tick, or the\n"
           "                    choices labelled ア イ ウ). --answers adds the answer key,\n"
           "                    with the explanations, on pages of its own after the\n"
           "                    questions. --shuffle SEED orders each question's choices by\n"
           "                    the number SEED (0 to {1}); the same SEED gives the same\n"
           "                    order again. --paper P: a4 (the default), b5 (JIS B5) or\n"
           "                    letter.\n"),
        {std::to_string(UINT32_MAX)});
}

int printWorksheet(const Invocation& inv, quiz::FileSystem& fs, std::ostream& err) {
    // Checked first, so a build without a printer stops before any file is read or written.
    if (!printer) {
        err << tr("quiztool: print is not available in this build, which was made without Qt")
            << '\n';
        return kExitDataError;
    }
    // The output is checked before the quiz is read, so naming a quiz file reads nothing and
    // writes nothing.
    if (!outputIsFree(fs, inv.dir, inv.outputPath, err))
        return kExitDataError;
    const WorksheetOptions options{inv.answerKey, inv.shuffleSeed};
    // When no sheet comes back, this function adds no message of its own.
    const auto sheet = readWorksheet(inv.program, inv.dir, options, fs, err);
    if (!sheet)
        return kExitDataError;
    // No empty PDF is written for a quiz without present questions; the message names the kind's
    // first question file.
    if (sheet->items.empty()) {
        err << fill(tr("quiztool: {1} holds no question to print; nothing was written"),
                    {inDir(inv.dir, layoutOf(inv.program).files[0].path)})
            << '\n';
        return kExitDataError;
    }
    // The outcome holds either the PDF bytes or a problem, with detail for a library that cannot
    // load.
    const PdfOutcome pdf = printer(*sheet, inv.paper);
    if (!pdf.bytes) {
        switch (pdf.problem) {
        case PdfProblem::NoJapaneseFont:
            err << tr("quiztool: no font with Japanese characters was found to print in; "
                      "install the IPA Gothic font (fonts-ipafont-gothic)");
            break;
        case PdfProblem::NoDrawingLibrary:
            err << fill(tr("quiztool: print cannot load the library that draws the worksheet: "
                           "{1}"),
                        {pdf.detail});
            break;
        case PdfProblem::DrawingFailed:
            err << tr("quiztool: the worksheet could not be drawn");
            break;
        }
        err << '\n';
        return kExitDataError;
    }
    // A failed write reports the output path and returns an error, and the pictures are not
    // reported.
    if (!fs.replace(inv.outputPath, *pdf.bytes)) {
        err << fill(tr("quiztool: cannot write {1}"), {inv.outputPath}) << '\n';
        return kExitDataError;
    }
    // Pictures are reported only after the file is written, and they leave the status at success.
    tellUnprinted(pdf.unprinted, err);
    return kExitOk;
}

} // namespace quiztool
