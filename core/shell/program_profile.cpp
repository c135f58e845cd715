/*
 * Builds each program's profile once, as a function-local static, and returns references to it.
 * Each profile starts from default rules and background, and only the fields set below differ.
 */
#include "core/shell/program_profile.hpp"

namespace quiz {
namespace {

ProgramProfile makeTorema() {
    // Torema alone turns on the drawing and confirm rules and knows yellow; its value of 90 is set
    // only here.
    ProgramProfile p{ProgramId::Torema, "hamon", programFiles(ProgramId::Torema), {}, {}};
    p.rules.countOnDraw = true;
    p.rules.eventsWhileDrawing = true;
    p.rules.countdownBeforeDraw = true;
    p.rules.askButtonConfirms = true;
    p.rules.answerEndThreshold = 90;
    p.background.knowsYellow = true;
    p.background.countdownAfterStartupWallpaper = palette::lightCyan;
    return p;
}

ProgramProfile makeSorena() {
    ProgramProfile p{ProgramId::Sorena, "mondai", programFiles(ProgramId::Sorena), {}, {}};
    p.background.countdownAfterStartupWallpaper = palette::faintCyan;
    return p;
}

ProgramProfile makeNobuta() {
    ProgramProfile p{ProgramId::Nobuta, "mondai", programFiles(ProgramId::Nobuta), {}, {}};
    p.rules.hideCountdownFirstOnAnswer = true;
    return p;
}

} // namespace

const ProgramProfile& programProfile(ProgramId id) {
    static const ProgramProfile torema = makeTorema();
    static const ProgramProfile sorena = makeSorena();
    static const ProgramProfile nobuta = makeNobuta();
    // An id matching neither case falls through to the Nobuta profile.
    switch (id) {
    case ProgramId::Torema:
        return torema;
    case ProgramId::Sorena:
        return sorena;
    case ProgramId::Nobuta:
        break;
    }
    return nobuta;
}

} // namespace quiz
