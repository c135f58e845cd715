#include "core/shell/program_profile.hpp"

namespace quiz {
namespace {

ProgramProfile makeTorema() {
    ProgramProfile p{ProgramId::Torema, "hamon", programFiles(ProgramId::Torema), {}, {}};
    p.rules.countOnDraw = true;
    p.rules.eventsWhileDrawing = true;
    p.rules.countdownBeforeDraw = true;
    p.rules.askButtonConfirms = true;
    p.rules.answerEndThreshold = 90;
    p.rules.numberLabel = "Label2";
    p.rules.correctLabel = "Label3";
    p.background.colourBox = "Text2";
    p.background.startupTimer = "Time3";
    p.background.knowsYellow = true;
    p.background.correctCaptionLabel = "Label6";
    p.background.countdownAfterStartupWallpaper = ui::Colour{0xFFFFAA};
    return p;
}

ProgramProfile makeSorena() {
    ProgramProfile p{ProgramId::Sorena, "mondai", programFiles(ProgramId::Sorena), {}, {}};
    p.background.colourBox = "Text1";
    p.background.startupTimer = "Time1";
    p.background.correctCaptionLabel = "Label15";
    p.background.countdownAfterStartupWallpaper = ui::Colour{0xFFFFCC};
    return p;
}

ProgramProfile makeNobuta() {
    ProgramProfile p{ProgramId::Nobuta, "mondai", programFiles(ProgramId::Nobuta), {}, {}};
    p.rules.hideCountdownFirstOnAnswer = true;
    p.background.colourBox = "Text1";
    p.background.startupTimer = "Time3";
    p.background.correctCaptionLabel = "Label15";
    p.background.choiceNumberLabels = {"Label3(0)", "Label3(1)", "Label3(2)"};
    return p;
}

} // namespace

const ProgramProfile& programProfile(ProgramId id) {
    static const ProgramProfile torema = makeTorema();
    static const ProgramProfile sorena = makeSorena();
    static const ProgramProfile nobuta = makeNobuta();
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
