#pragma once
// Values that hold for one run of the monthly computation and that its steps read: valid only
// while a run is in progress; runs never overlap in one process.

namespace kal::filing {

struct StatoCalcolo {
    // Currency of the company in work: 1 euro, 0 lire.
    int gestioneEuro = 1;
    // Years of wage-supplement events that the CIG steps look back over.
    int anniFinestraCig = 1;
    // Raised when the user asks to report the end-of-employment contribution for everyone.
    bool fineRapportoTutti = false;
    // Once-per-company warnings of a missing additional CIG contribution rate: raised before each
    // company, cleared by the first step that shows the warning.
    bool avvisoAliquotaCigStraordinaria = false;
    bool avvisoAliquotaCigDeroga = false;
    // Raised by the hiring-exemption steps: a worker's tele_r record of the run holds exemption
    // amounts in its event groups or of its own month; exemption items went to tele_rv.
    bool importiEventiEsonero = false;
    bool vociEsoneroTeleRV = false;
};

StatoCalcolo& statoCalcolo();

}  // namespace kal::filing
