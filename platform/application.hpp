#pragma once
// Application-wide set-up, once before the first window opens.

class QApplication;

namespace quiz::qt {

// Fusion style, the font substitutions for the families the designs name, and a Japanese
// application font for message boxes.
void setUpApplication(QApplication& app);

} // namespace quiz::qt
