#include "platform/application.hpp"

#include "core/window/design.hpp"
#include "platform/convert.hpp"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace quiz::qt {

void setUpApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        app.setStyle(fusion);
    for (const char* family : {ui::kGothic, ui::kRoundGothic, ui::kPop}) {
        const QString name = QString::fromUtf8(family);
        QFont::removeSubstitutions(name);
        QFont::insertSubstitution(name, installedFamily(family));
    }
    QFont font(installedFamily(ui::kGothic));
    font.setPointSizeF(9);
    app.setFont(font);
}

} // namespace quiz::qt
