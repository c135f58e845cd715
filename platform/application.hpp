#pragma once
// Application-wide set-up, once before the first window opens.

class QApplication;
class QLocale;

namespace quiz::qt {

// Fusion style with the menu bar reachable by keyboard, the font substitutions for the
// families the designs name, a Japanese application font for message boxes, and Qt's own
// Japanese texts (standard buttons, context menus of text boxes) under a Japanese locale.
void setUpApplication(QApplication& app);

// Installs Qt's Japanese translations when `locale` is Japanese; true when they were loaded.
bool loadQtTranslations(QApplication& app, const QLocale& locale);

} // namespace quiz::qt
