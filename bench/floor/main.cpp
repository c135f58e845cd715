// The start-up floor: what any Qt Widgets program pays to show one window of Japanese text in
// the kit's fonts, and nothing of the quiz kit. The same application set-up as the programs
// (the Fusion style, IPAPGothic 9 pt as the application font), then one label in MotoyaLMaru
// (the face of the title windows' buttons), shown and painted.

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QStyleFactory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    QFont base(QStringLiteral("IPAPGothic"));
    base.setPointSizeF(9);
    app.setFont(base);

    QLabel label(QStringLiteral("問題作成　スタート"));
    QFont round(QStringLiteral("MotoyaLMaru"));
    round.setPointSizeF(14.25);
    round.setBold(true);
    label.setFont(round);
    label.setWindowTitle(QStringLiteral("floor"));
    label.resize(452, 399);
    label.show();
    return app.exec();
}
