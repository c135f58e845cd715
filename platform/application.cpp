/*
 * Prepares the Qt application before any window opens. It installs the Fusion style, wrapped so
 * the menu bar can be reached by keyboard, and maps the design's three font families to installed
 * ones. It also sets a 9-point application font and loads Qt's own Japanese texts when the system
 * locale is Japanese.
 */
#include "platform/application.hpp"

#include "core/window/design.hpp"
#include "platform/convert.hpp"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTranslator>

namespace quiz::qt {
namespace {

// Fusion, with the keyboard reaching the menu bar: Alt alone (and F10) highlights its first
// item, the arrows walk it and open its menus.
class KeyboardMenuStyle final : public QProxyStyle {
public:
    explicit KeyboardMenuStyle(QStyle* base) : QProxyStyle(base) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // Every other hint is left to the wrapped Fusion style.
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

bool loadQtTranslations(QApplication& app, const QLocale& locale) {
    if (locale.language() != QLocale::Japanese)
        return false;
    // The translator's parent is the application, so it lives as long as the application; after a
    // failed load it is deleted at once.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

void setUpApplication(QApplication& app) {
    // If Fusion cannot be created, the platform's default style stays.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(new KeyboardMenuStyle(fusion));
    for (const char* family : {ui::kGothic, ui::kRoundGothic, ui::kPop}) {
        const QString name = QString::fromUtf8(family);
        // Old substitutions are removed first, so a second call replaces them rather than adding
        // to them.
        QFont::removeSubstitutions(name);
        QFont::insertSubstitution(name, installedFamily(family));
    }
    QFont font(installedFamily(ui::kGothic));
    font.setPointSizeF(9);
    app.setFont(font);
    loadQtTranslations(app, QLocale::system());
}

} // namespace quiz::qt
