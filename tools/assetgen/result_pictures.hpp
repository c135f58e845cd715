#pragma once
// The pictures a quiz shows after an answer and at its end: a word or two on a banner.

#include <QImage>

namespace quiz::assetgen {

QImage seikai();  // a right answer
QImage fusei();   // a wrong answer
QImage perfect(); // every question right
QImage taihen();  // most questions right
QImage syuryo();  // every question asked

} // namespace quiz::assetgen
