#include "tools/worksheet_pdf/worksheet_pdf.hpp"

#include "tools/worksheet_pdf/japanese_font.hpp"
#include "tools/worksheet_pdf/sheet_pictures.hpp"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

namespace quiz::worksheet_pdf {
namespace {

using quiztool::AnswerRoom;
using quiztool::SheetItem;
using quiztool::Worksheet;
namespace sheet_text = quiztool::sheet_text;

constexpr int kDotsPerInch = 300;
constexpr double kMarginMm = 15.0;
// Type sizes in points.
constexpr double kHeadingPt = 16.0;
constexpr double kTextPt = 11.0;
constexpr double kSmallPt = 9.0;

QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

double mm(double millimetres) {
    return millimetres / 25.4 * kDotsPerInch;
}

// Qt's notes on how it was started (no XDG_RUNTIME_DIR, ...) are no concern of the sheet's
// reader; what Qt reports as critical or fatal still goes to standard error.
void quietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "quiztool: %s\n", message.toLocal8Bit().constData());
}

// Starts Qt once, on the offscreen platform unless the environment names another: the
// sheet needs fonts, never a display.
void startQt() {
    if (QGuiApplication::instance())
        return;
    qInstallMessageHandler(quietQt);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "quiztool";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends, as the application object of a program does.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

// Draws down the pages of a PDF: blocks of text, pictures and boxes, each placed below the
// last, a new page begun wherever the next line or picture would not fit.
class SheetPainter {
public:
    SheetPainter(QPdfWriter& writer, const QString& family)
        : writer_(writer), painter_(&writer), family_(family), pictures_(kDotsPerInch) {
        width_ = writer.width();
        height_ = writer.height();
        numberWidth_ = mm(10);
    }

    bool isActive() const { return painter_.isActive(); }

    QFont font(double points, bool bold = false) const {
        QFont f(family_);
        f.setPointSizeF(points);
        f.setBold(bold);
        return f;
    }

    void newPage() {
        writer_.newPage();
        y_ = 0;
    }

    void skip(double millimetres) { y_ += mm(millimetres); }

    // Makes room for `height`, on a new page when it does not fit below (and the page is not
    // empty already).
    void room(double height) {
        if (y_ > 0 && y_ + height > height_)
            newPage();
    }

    // The text wrapped to the column from `indent` (line breaks kept); `label` stands left of
    // its first line. Lines break where Japanese text may break (Qt's line breaking follows
    // UAX #14: no line begins with 。、）」 nor ends with （「); a run longer than the column
    // with no such place breaks where it must, so that nothing is cut off.
    void text(const QString& text, const QFont& f, double indent, const QString& label = {},
              Qt::Alignment align = Qt::AlignLeft) {
        QString body = text;
        body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        body.replace(QChar(u'\r'), QChar(u'\n'));
        bool first = true;
        for (const QString& paragraph : body.split(QChar(u'\n'))) {
            QTextLayout layout(paragraph, f, &writer_);
            QTextOption option(align);
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(width_ - indent);
            layout.endLayout();
            const QFontMetricsF metrics(f, &writer_);
            for (int i = 0; i < std::max(1, layout.lineCount()); ++i) {
                const double height =
                    layout.lineCount() > 0 ? layout.lineAt(i).height() : metrics.height();
                room(height);
                if (first && !label.isEmpty()) {
                    painter_.setFont(f);
                    painter_.drawText(QPointF(indent - numberWidth_, y_ + metrics.ascent()), label);
                }
                first = false;
                if (layout.lineCount() > 0) {
                    const QTextLine line = layout.lineAt(i);
                    line.draw(&painter_, QPointF(indent, y_ - line.y()));
                }
                y_ += height + metrics.leading();
            }
        }
    }

    // The item's picture within the column and most of a page, or the note in its place. A
    // picture whose bytes were there but could not be drawn is returned, to be told.
    std::optional<quiztool::UnprintedPicture> picture(const SheetItem& item, double indent) {
        const quiztool::SheetPicture& picture = *item.picture;
        if (!picture.bytes || picture.bytes->empty()) {
            // The sheet's reader has told why already.
            text(qs(picture.note.empty() ? quiztool::unreadablePictureNote(picture.name)
                                         : picture.note),
                 font(kSmallPt), indent);
            return std::nullopt;
        }
        const PrintedPicture printed =
            pictures_.picture(picture.name, *picture.bytes, QSizeF(width_ - indent, height_ * 0.9));
        switch (printed.trouble) {
        case PrintedPicture::Trouble::None:
            room(printed.size.height());
            painter_.drawImage(QRectF(QPointF(indent, y_), printed.size), printed.image);
            y_ += printed.size.height() + mm(2);
            return std::nullopt;
        case PrintedPicture::Trouble::Unreadable:
            text(qs(quiztool::unreadablePictureNote(picture.name)), font(kSmallPt), indent);
            return quiztool::UnprintedPicture{item.question, picture.name, false, 0, 0};
        case PrintedPicture::Trouble::TooLarge:
            text(qs(quiztool::tooLargePictureNote(picture.name)), font(kSmallPt), indent);
            return quiztool::UnprintedPicture{item.question, picture.name, true,
                                              printed.source.width(), printed.source.height()};
        }
        return std::nullopt;
    }

    // A box for the written answer, the width of the column.
    void answerBox(double indent) {
        const double height = mm(16);
        room(height);
        const QRectF box(indent, y_, width_ - indent, height);
        painter_.setPen(QPen(Qt::black, mm(0.3)));
        painter_.drawRect(box);
        painter_.setFont(font(kSmallPt));
        painter_.drawText(box.adjusted(mm(1.5), mm(1), 0, 0), Qt::AlignLeft | Qt::AlignTop,
                          qs(sheet_text::kAnswerRoom));
        y_ += height + mm(1);
    }

    // A box to tick beside ○ and beside ×.
    void markBoxes(double indent) {
        const QFont f = font(kTextPt + 3);
        const QFontMetricsF metrics(f, &writer_);
        const double side = mm(6);
        room(std::max(side, metrics.height()));
        painter_.setPen(QPen(Qt::black, mm(0.3)));
        painter_.setFont(f);
        double x = indent;
        for (const std::string_view mark : sheet_text::kMarks) {
            painter_.drawRect(QRectF(x, y_, side, side));
            x += side + mm(2);
            const double baseline = y_ + side / 2 + (metrics.ascent() - metrics.descent()) / 2;
            painter_.drawText(QPointF(x, baseline), qs(mark));
            x += metrics.horizontalAdvance(qs(mark)) + mm(15);
        }
        y_ += std::max(side, metrics.height()) + mm(1);
    }

    void rule() {
        room(mm(1));
        painter_.setPen(QPen(Qt::black, mm(0.3)));
        painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        y_ += mm(3);
    }

    double numberWidth() const { return numberWidth_; }

private:
    QPdfWriter& writer_;
    QPainter painter_;
    QString family_;
    SheetPictures pictures_;
    double width_ = 0;
    double height_ = 0;
    double numberWidth_ = 0;
    double y_ = 0;
};

QString numberLabel(const SheetItem& item) {
    return QString::number(item.number) + QStringLiteral(".");
}

// The questions, and on `unprinted` the pictures with bytes that were not drawn.
void drawQuestions(SheetPainter& page, const Worksheet& sheet,
                   std::vector<quiztool::UnprintedPicture>& unprinted) {
    if (!sheet.title.empty())
        page.text(qs(sheet.title), page.font(kHeadingPt, true), 0, {}, Qt::AlignHCenter);
    page.skip(3);
    page.text(qs(sheet_text::kNameLine), page.font(kTextPt), 0, {}, Qt::AlignRight);
    page.rule();
    const double indent = page.numberWidth();
    for (const SheetItem& item : sheet.items) {
        // A question's first line does not stand alone at the foot of a page, away from its
        // room to answer.
        page.room(mm(item.room == AnswerRoom::Mark ? 16 : 26));
        page.text(qs(item.text), page.font(kTextPt), indent, numberLabel(item));
        page.skip(1.5);
        if (item.picture) {
            if (auto told = page.picture(item, indent))
                unprinted.push_back(std::move(*told));
        }
        switch (item.room) {
        case AnswerRoom::Write:
            page.answerBox(indent);
            break;
        case AnswerRoom::Mark:
            page.markBoxes(indent);
            break;
        case AnswerRoom::Choose:
            for (const quiztool::SheetChoice& choice : item.choices)
                page.text(qs(choice.text), page.font(kTextPt), indent + page.numberWidth(),
                          qs(choice.label));
            break;
        }
        page.skip(6);
    }
}

void drawAnswerKey(SheetPainter& page, const Worksheet& sheet) {
    page.newPage();
    QString heading = qs(sheet_text::kAnswerKey);
    if (!sheet.title.empty())
        heading = qs(sheet.title) + QStringLiteral("　") + heading;
    page.text(heading, page.font(kHeadingPt, true), 0, {}, Qt::AlignHCenter);
    page.rule();
    const double indent = page.numberWidth();
    for (const SheetItem& item : sheet.items) {
        QStringList answers;
        for (const std::string& answer : item.answers)
            answers << qs(answer);
        const QString key =
            answers.isEmpty() ? qs(sheet_text::kNoAnswer) : answers.join(QStringLiteral("／"));
        page.text(key, page.font(kTextPt), indent, numberLabel(item));
        if (!item.explanation.empty())
            page.text(qs(sheet_text::kExplanation) + QStringLiteral("：") + qs(item.explanation),
                      page.font(kSmallPt), indent);
        page.skip(3);
    }
}

} // namespace

quiztool::PdfOutcome drawWorksheet(const Worksheet& sheet, quiztool::Paper paper) {
    startQt();
    const auto family = japaneseFamily();
    if (!family)
        return {std::nullopt, quiztool::PdfProblem::NoJapaneseFont};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    std::vector<quiztool::UnprintedPicture> unprinted;
    {
        QPdfWriter writer(&buffer);
        const quiztool::PaperSize& size = quiztool::paperSize(paper);
        writer.setPageSize(QPageSize(
            QSizeF(size.widthMm, size.heightMm), QPageSize::Millimeter,
            QString::fromUtf8(size.name.data(), static_cast<qsizetype>(size.name.size()))));
        writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                              QPageLayout::Millimeter);
        writer.setResolution(kDotsPerInch);
        writer.setTitle(qs(sheet.title));
        writer.setCreator(QStringLiteral("quiztool"));
        SheetPainter page(writer, *family);
        if (!page.isActive())
            return {std::nullopt, quiztool::PdfProblem::DrawingFailed};
        drawQuestions(page, sheet, unprinted);
        if (sheet.answerKey)
            drawAnswerKey(page, sheet);
    }
    const QByteArray& bytes = buffer.data();
    if (bytes.isEmpty())
        return {std::nullopt, quiztool::PdfProblem::DrawingFailed};
    return {std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())),
            {},
            {},
            std::move(unprinted)};
}

} // namespace quiz::worksheet_pdf

quiztool::WorksheetPrinter quiztoolWorksheetPrinter() {
    return &quiz::worksheet_pdf::drawWorksheet;
}
