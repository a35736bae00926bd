#include "collab_payslip/testata/giorni_primo_semestre_sub.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/contesto_sub.hpp"
#include "collab_payslip/contesto/rapporti_persona_sub.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/sub/buste.hpp"
#include "platform/descriptors/sub/dip.hpp"
#include "platform/descriptors/sub/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"

namespace kal::collab {

namespace {

namespace sb = pds::sub_buste;
namespace sd = pds::sub_dip;
namespace sdi = pds::sub_ditte;
namespace dp = pds::dipprec;
namespace svc5 = labor::svc5;

// The first half-year ends on 30 June 2020; the measures of D.L. 3/2020 start on 1 July.
int32_t fineSemestre() {
    return core::numeroGiorno(2020, 6, 30);
}
int32_t inizioSecondoSemestre() {
    return core::numeroGiorno(2020, 7, 1);
}

// With a full year of deduction days the first half counts at most the year's days less the 184
// of July to December.
constexpr int GIORNI_ANNO = 365;
constexpr int MASSIMO_PRIMO_SEMESTRE = 181;

// The visitor's answers, as the earlier-employments reader takes them: go on, or end the walk
// (after an employment that runs past June: it is the one that gives the first half's days).
constexpr int PROSEGUI = 1;
constexpr int FERMA = svc5::VISITA_DIPPREC_FERMA;
constexpr int SALTA = svc5::VISITA_DIPPREC_PROSEGUI;

// The payslip walker's answers: go on, pass over the payslip.
constexpr int BUSTA_CONTATA = 1;
constexpr int BUSTA_SALTATA = 3;

std::string cartellaDitta(int ditta) {
    return fmt::format("/usr/sub/{:04d}", ditta);
}

// True when the collaborators' payroll keeps the company `codice` (a company of the
// installation).
bool dittaDellInstallazione(int codice) {
    if (codice == 0) return false;
    isam::ArchivioAperto ditte("/usr/sub/base/ditte", 'r', 'm');
    if (!ditte) return false;
    std::vector<char> r(static_cast<std::size_t>(ditte.lunghezzaRecord()), '\0');
    pds::setTesto(r.data(), sdi::DS_TIPO, "A");
    pds::setIntero(r.data(), sdi::DS_DITTA, codice);
    return ditte.leggiEsatto(r) == 0;
}

// What the walk of the earlier employments keeps: the largest first-half days met.
struct DatiGiorniDipPrec {
    const char* ditta;
    const char* anagrafica;
    int secondoConteggio;
    int massimo = 0;
};

// One earlier employment's days before 1 July 2020. An employment of another employer, or of
// another company of the installation, counts its days less those from July to its end; one this
// company had with the same person counts, when its days are fewer than its first half, the
// deduction days of that relationship's payslips up to June.
int fnGiorniDipPrecSub(char* record, void* dati) {
    auto& d = *static_cast<DatiGiorniDipPrec*>(dati);
    if (pds::lettera(record, dp::DPR_PASSAGGIO_DIRETTO) == 'S') return PROSEGUI;
    const int32_t inizio = pds::data(record, dp::DPR_DATA_INIZIO);
    const int32_t fine = pds::data(record, dp::DPR_DATA_FINE);
    const int giorni = pds::intero(record, dp::DPR_GIORNI_DETRAZIONE);
    const int32_t luglio = inizioSecondoSemestre();
    if (inizio >= luglio || giorni == 0) return SALTA;
    if (fine < luglio) {
        d.massimo = std::max(d.massimo, giorni);
        return PROSEGUI;
    }
    if (d.secondoConteggio != 0 && pds::intero(record, dp::DPR_GIORNI_DEDUZIONE_BASE) != 0) {
        d.massimo = std::max(d.massimo, pds::intero(record, dp::DPR_GIORNI_DEDUZIONE_BASE));
        return FERMA;
    }
    const int oltreGiugno = fine - luglio + 1;
    int primoSemestre = giorni - oltreGiugno;
    if (!dittaDellInstallazione(pds::intero(record, dp::DPR_ALTRA_AZIENDA)) &&
        pds::testo(record, dp::DPR_CODICE_FISCALE_DATORE) ==
            pds::testo(d.ditta, sdi::DS_CODICE_FISCALE)) {
        const int anno = pds::intero(record, dp::DPR_ANNO);
        const int32_t da =
            core::dataDaNumero(inizio).anno == anno ? inizio : core::numeroGiorno(anno, 1, 1);
        const int32_t a = std::min(fine, fineSemestre());
        if (giorni < a - da + 1)
            primoSemestre = fnGiorniBusteAltroRapporto(pds::intero(d.ditta, sdi::DS_DITTA),
                                                       d.anagrafica, da, a);
    }
    d.massimo = std::max(d.massimo, primoSemestre);
    return FERMA;
}

// Walks the earlier employments the numeric sheet `numerica` names with the first half's
// visitor; the largest days, 0 when there are none or they cannot be read.
int giorniRapportiPrecedenti(const char* ditta, const char* anagrafica, const char* numerica,
                             int secondoConteggio) {
    svc5::StrutturaArchDipPrec r{};
    svc5::sbInizializzaStruttura_ArchDipPrecW32(&r);
    if (svc5::fnImpostaStruttura_ArchDipPrecW32(&r, "sub", pds::intero(ditta, sdi::DS_DITTA),
                                                numerica) != 0)
        return 0;
    DatiGiorniDipPrec d{ditta, anagrafica, secondoConteggio};
    svc5::fnLetturaArchivioDipPREC_W32(&r, fnGiorniDipPrecSub, &d);
    return d.massimo;
}

// Calls `visita` (master record) for each other master record of the year of the same person as
// `anagrafica` in the company's "dip" (same tax code, another collaborator code).
template <class Visita>
void scorriAltriRapporti(int ditta, const char* anagrafica, Visita visita) {
    sbScorriRapportiPersonaSub(cartellaDitta(ditta) + "/dip", anagrafica, false, visita);
}

// Sums the deduction days of each payslip read.
int sommaGiorniBusta(char* busta, void* dati) {
    *static_cast<int*>(dati) += pds::intero(busta, sb::SB_GIORNI_DETRAZIONE);
    return BUSTA_CONTATA;
}

// The correction of one payslip of the first half: the days its deduction days fall short of its
// period; a payslip already on the numeric sheet is there with its own days.
int correzioneGiorniBusta(char* busta, void* dati) {
    if (pds::lettera(busta, sb::SB_AGGIORNATA) == 'S') return BUSTA_SALTATA;
    const int periodo =
        pds::data(busta, sb::SB_DATA_FINE) - pds::data(busta, sb::SB_DATA_INIZIO) + 1;
    const int giorni = pds::intero(busta, sb::SB_GIORNI_DETRAZIONE);
    if (giorni < periodo) *static_cast<int*>(dati) += giorni - periodo;
    return BUSTA_CONTATA;
}

}  // namespace

int fnGiorniBusteAltroRapporto(int ditta, const char* anagrafica, int32_t da, int32_t a) {
    const int primo = core::dataDaNumero(da).mese, ultimo = core::dataDaNumero(a).mese;
    const std::string buste = cartellaDitta(ditta) + "/buste";
    int totale = 0;
    scorriAltriRapporti(ditta, anagrafica, [&](const char* altro) {
        labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
            buste.c_str(), pds::intero(altro, sd::SD_ANNO), primo,
            pds::intero(altro, sd::SD_CODICE), "B", 0, ultimo, ' ', 0, 0, sommaGiorniBusta,
            &totale);
    });
    return totale;
}

int fnGiorniAltriRapportiPrimoSemestre(const char* ditta, const char* anagrafica,
                                       int secondoConteggio) {
    const int azienda = pds::intero(ditta, sdi::DS_DITTA);
    const std::string dip = cartellaDitta(azienda) + "/dip";
    int massimo = 0;
    scorriAltriRapporti(azienda, anagrafica, [&](const char* altro) {
        if (pds::data(altro, sd::SD_DATA_INIZIO) > pds::data(anagrafica, sd::SD_DATA_INIZIO))
            return;
        std::vector<char> numerica(LUNGHEZZA_RECORD, '\0');
        if (labor::files::fnLAVAccessoNumericaDipendentiExW32(
                dip.c_str(), numerica.data(), pds::intero(altro, sd::SD_ANNO),
                pds::intero(altro, sd::SD_CODICE), 1, 1) != 0)
            return;
        massimo = std::max(
            massimo, giorniRapportiPrecedenti(ditta, altro, numerica.data(), secondoConteggio));
    });
    return massimo;
}

int fnGiorniDipPrecPrimoSemestre(const char* ditta, const char* anagrafica, const char* numerica,
                                 int secondoConteggio) {
    const int giorni = giorniRapportiPrecedenti(ditta, anagrafica, numerica, secondoConteggio);
    if (giorni != 0) return giorni;
    return fnGiorniAltriRapportiPrimoSemestre(ditta, anagrafica, secondoConteggio);
}

int fnGiorniBustePrimoSemestreSub(int ditta, const char* busta) {
    int correzione = 0;
    const std::string buste = cartellaDitta(ditta) + "/buste";
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        buste.c_str(), pds::intero(busta, sb::SB_ANNO), 1, pds::intero(busta, sb::SB_COLLABORATORE),
        "B", 0, 6, ' ', 0, 0, correzioneGiorniBusta, &correzione);
    return correzione;
}

int fnGiorniDetrazionePrimoSemestreSub(const char* numerica, const char* anagrafica,
                                       const char* ditta, const char* busta, int giorniAnno,
                                       int conRapportiPrecedenti, int secondoConteggio) {
    int giorni = pds::intero(anagrafica, sd::SD_GIORNI_PRIMO_SEMESTRE_2020) +
                 fnGiorniBustePrimoSemestreSub(pds::intero(ditta, sdi::DS_DITTA), busta);
    if (conRapportiPrecedenti != 0)
        giorni += fnGiorniDipPrecPrimoSemestre(ditta, anagrafica, numerica, secondoConteggio);
    // The payslip's own period, when it runs across the end of June.
    const int32_t inizio = pds::data(busta, sb::SB_DATA_INIZIO);
    const int32_t giugno = fineSemestre();
    if (inizio != 0 && inizio <= giugno && pds::data(busta, sb::SB_DATA_FINE) >= giugno)
        giorni += giugno - inizio + 1;
    if (giorniAnno == GIORNI_ANNO && giorni > MASSIMO_PRIMO_SEMESTRE)
        giorni = MASSIMO_PRIMO_SEMESTRE;
    return giorni;
}

}  // namespace kal::collab
