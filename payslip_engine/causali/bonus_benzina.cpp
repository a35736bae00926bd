/*
 * Adds up the BONBEN items an employee has received in the year and warns when the sum passes the
 * yearly limit. The sum starts from the rows of the current payslip, then takes in the earlier
 * payslips, the person's other positions in the company and the positions he was directly
 * transferred from. Stored payslips go through one visitor, which adds to a shared block holding
 * company, total and area. The company in that block must be the one whose payslips are being
 * read, so it is switched around each reading.
 */
#include "payslip_engine/causali/bonus_benzina.hpp"

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dp = pds::dipprec;
using core::Dec;

// Payslips of earlier years are left out both of the check and of the sum.
constexpr int PRIMO_ANNO = 2023;
constexpr int PROSEGUI = 1;

// The area's folder name ("PAG" -> "pag").
std::string cartellaArea(const char* area) {
    // A null area stands for the employees' area. The cast to unsigned char is needed because
    // tolower is undefined for negative char values.
    std::string a = area != nullptr ? area : "PAG";
    for (char& c : a)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return a;
}

// Builds the path of a company archive, with the company number padded to four digits: area "PAG",
// company 12 and "dip" give /usr/pag/0012/dip.
std::string percorsoAzienda(const char* area, int ditta, const char* archivio) {
    char testo[64];
    std::snprintf(testo, sizeof testo, "/usr/%s/%04d/%s", cartellaArea(area).c_str(), ditta,
                  archivio);
    return testo;
}

// The comparison is made on the lower-case folder name, so "SUB" and "sub" choose the same area;
// any other name means employees.
labor::files::AreaPaghe areaPaghe(const char* area) {
    return cartellaArea(area) == "sub" ? labor::files::AreaPaghe::Collaboratori
                                       : labor::files::AreaPaghe::Dipendenti;
}

// The payslips of `dipendente` in company `ditta` of the year up to the month, through the
// visitor: with `genere` and `numero` of the current payslip only the earlier ones.
void leggiBuste(BloccoBonusBenzina& blocco, int ditta, int anno, int dipendente, int limite,
                int mese, int genere, int numero) {
    // The visitor opens the item record with the company in the block. It is set to the company
    // being read and put back afterwards, so that the caller's block keeps its own company.
    const int dittaBlocco = blocco.ditta;
    blocco.ditta = ditta;
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
        percorsoAzienda(blocco.area, ditta, "buste").c_str(), anno, 1, dipendente, "AB", limite,
        mese, genere, numero, 0, fnSommaBonusBenzinaBusta, &blocco);
    blocco.ditta = dittaBlocco;
}

}  // namespace

// Adds the BONBEN amounts of one stored payslip to the block. It returns PROSEGUI in every case,
// since the sum needs the whole range of payslips and one unreadable record must not end it.
int fnSommaBonusBenzinaBusta(char* busta, void* dati) {
    auto& blocco = *static_cast<BloccoBonusBenzina*>(dati);
    if (pds::intero(busta, bu::BU_ANNO) < PRIMO_ANNO) return PROSEGUI;
    std::vector<char> causali(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), 1, blocco.ditta,
                                                             0, areaPaghe(blocco.area)) != 0)
        return PROSEGUI;
    // The definitions are read from the base folder of the area, not from the company's own
    // folder.
    const std::string causa = "/usr/" + cartellaArea(blocco.area) + "/base/causa";
    std::vector<char> definizione(DIMENSIONE_RECORD, 0);
    for (int j = 0; j < cb::CB_CODICE.ripetizioni; ++j) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, j);
        if (codice == 0) break;
        // Cleared before each reading so that the class of the previous item cannot be taken for
        // that of this one.
        std::fill(definizione.begin(), definizione.end(), 0);
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', causa.c_str(), definizione.data(),
                                                0) != 1)
            continue;
        if (pds::inizia(definizione.data(), pds::causa::CA_CLASSE, "BONBEN"))
            blocco.totale += pds::dec(causali.data(), cb::CB_IMPORTO, j);
    }
    return PROSEGUI;
}

// Finds the person's other positions through the worker-code key and adds their bonuses to the
// total passed in. It returns 1 when such a position exists, even if no bonus was paid on it.
int fnBonusBenzinaAltrePosizioni(int ditta, const char* codiceFiscale, int dipendente, int anno,
                                 int mese, int32_t assunzione, Dec* totale, const char* area) {
    isam::ArchivioAperto dipendenti(percorsoAzienda(area, ditta, "dip"), 'r', 'm');
    if (!dipendenti || dipendenti.selezionaChiave(dip::CHIAVE_LAVORATORE) != 0) return 0;
    // The code is taken at its fixed field length, so the pointer must lead to a full field; no
    // terminator is needed.
    const std::string_view persona(codiceFiscale, dip::DIP_CODICE_LAVORATORE.lunghezza);
    std::vector<char> r(static_cast<std::size_t>(dipendenti.lunghezzaRecord()), 0);
    pds::setLettera(r.data(), dip::DIP_TIPO, 'A');
    pds::setIntero(r.data(), dip::DIP_ANNO, anno);
    pds::setTesto(r.data(), dip::DIP_CODICE_LAVORATORE, persona);
    std::vector<int> altre;
    for (int rc = dipendenti.leggiDaChiave(r); rc == 0; rc = dipendenti.leggiSuccessivo(r)) {
        const char* a = r.data();
        // Records come in key order, so the first one with another type, year or worker code ends
        // the person's group.
        if (pds::lettera(a, dip::DIP_TIPO) != 'A' || pds::intero(a, dip::DIP_ANNO) != anno ||
            pds::testo(a, dip::DIP_CODICE_LAVORATORE) != persona)
            break;
        const int altra = pds::intero(a, dip::DIP_NUMERO);
        // Leaves out the current position, already counted by the caller, and those hired after
        // the date given; a position hired on the same day is included.
        if (altra != dipendente && pds::data(a, dip::DIP_DATA_ASSUNZIONE) <= assunzione)
            altre.push_back(altra);
    }
    BloccoBonusBenzina blocco{ditta, *totale, area};
    for (const int altra : altre)
        leggiBuste(blocco, ditta, anno, altra, 0, mese, ' ', 0);
    *totale = blocco.totale;
    return altre.empty() ? 0 : 1;
}

// Adds the bonuses received in the positions the employee came from. Its return value is 0 even
// when amounts were added; the result is in the total.
int fnBonusBenzinaTrasferimenti(int ditta, const char* /*codiceFiscale*/, int dipendente, int anno,
                                int mese, int32_t /*assunzione*/, Dec* totale, const char* area) {
    isam::ArchivioAperto precedenti(percorsoAzienda(area, ditta, "dipprec"), 'r', 'm');
    if (!precedenti) return 0;
    std::vector<char> r(static_cast<std::size_t>(precedenti.lunghezzaRecord()), 0);
    pds::setLettera(r.data(), dp::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dp::DPR_ANNO, anno);
    pds::setIntero(r.data(), dp::DPR_DIPENDENTE, dipendente);
    std::vector<std::pair<int, int>> provenienze;
    for (int rc = precedenti.leggiDaChiave(r); rc == 0; rc = precedenti.leggiSuccessivo(r)) {
        const char* p = r.data();
        if (pds::lettera(p, dp::DPR_TIPO) != 'N' || pds::intero(p, dp::DPR_ANNO) != anno ||
            pds::intero(p, dp::DPR_DIPENDENTE) != dipendente)
            break;
        const int altraDitta = pds::intero(p, dp::DPR_ALTRA_AZIENDA);
        const int altroDipendente = pds::intero(p, dp::DPR_ALTRO_DIPENDENTE);
        // A transfer counts when it is marked as direct and names both the other company and the
        // employee number there, as the two are needed to find the payslips.
        if (pds::lettera(p, dp::DPR_PASSAGGIO_DIRETTO) == 'S' && altraDitta != 0 &&
            altroDipendente != 0)
            provenienze.emplace_back(altraDitta, altroDipendente);
    }
    BloccoBonusBenzina blocco{ditta, *totale, area};
    // The employee number belongs to the other company, so the payslips are read there under that
    // number.
    for (const auto& [altraDitta, altroDipendente] : provenienze)
        leggiBuste(blocco, altraDitta, anno, altroDipendente, 0, mese, ' ', 0);
    *totale = blocco.totale;
    return 0;
}

int fnBonusBenzinaAltriRapporti(int ditta, const char* codiceFiscale, int dipendente, int anno,
                                int mese, int32_t assunzione, Dec* totale, const char* area) {
    // The language does not fix which call runs first, but each starts from the total it finds and
    // adds to it, so the sum is the same either way. The value returned is that of the first
    // function, as the second gives 0.
    return fnBonusBenzinaAltrePosizioni(ditta, codiceFiscale, dipendente, anno, mese, assunzione,
                                        totale, area) +
           fnBonusBenzinaTrasferimenti(ditta, codiceFiscale, dipendente, anno, mese, assunzione,
                                       totale, area);
}

// Returns 1 when the year's bonuses pass the limit. With a limit of 200, 120 on this payslip and
// 80 before it give 200 and the answer 0; with 90 before it the sum is 210 and the answer 1. An
// unreadable numeric card also gives 0.
int fnControlloLimiteBonusBenzina(CalcoloBustaContext* ctx, const char* anagrafica, Dec limite,
                                  const char* area) {
    const char* busta = ctx->recordBusta;
    // The bonus of the year the payslip belongs to: the limit is a yearly one.
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (anno < PRIMO_ANNO) return 0;
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    std::vector<char> scheda(DIMENSIONE_RECORD, 0);
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(anagrafica, dip::DIP_ANNO), dipendente, 1, 1) != 0)
        return 0;
    BloccoBonusBenzina blocco{pds::intero(ctx->recordDitta, pds::ditte::DT_DITTA), Dec{}, area};
    // The current payslip is summed from the rows in memory. The loop ends at the first row
    // without a code, so the rows must stand without gaps.
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) > 0; ++n) {
        const char* r = riga(ctx, n);
        if (pds::inizia(r, pds::riga_causale_busta::RCB_PERSONALIZZAZIONE, "BONBEN"))
            blocco.totale += pds::dec(r, pds::riga_causale_busta::RCB_IMPORTO);
    }
    // With no bonus on this payslip the stored ones are not read, even if they already exceed the
    // limit.
    if (blocco.totale.zero()) return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    // Kind and number of the current payslip keep the reading to the earlier ones, so its amounts,
    // already taken from the rows, are not counted twice.
    leggiBuste(blocco, blocco.ditta, anno, dipendente, -1, mese, pds::lettera(busta, bu::BU_GENERE),
               pds::intero(busta, bu::BU_NUMERO));
    fnBonusBenzinaAltriRapporti(
        blocco.ditta, pds::posto(anagrafica, dip::DIP_CODICE_LAVORATORE), dipendente, anno, mese,
        pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE), &blocco.totale, area);
    return blocco.totale > limite ? 1 : 0;
}

// The quick tests on year, BONBEN row and warning state come before the check, which has to open
// archives.
void sbAvvisoLimiteBonusBenzina(CalcoloBustaContext* ctx) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return;
    if (pds::intero(ctx->recordBusta, bu::BU_ANNO) < PRIMO_ANNO) return;
    if (fnTrovaRigaPersonalizzazione(ctx, "BONBEN") < 0) return;
    if (ctx->preparazioneCausali.avvisoBonusBenzina > 1) return;
    if (fnControlloLimiteBonusBenzina(ctx, ctx->anagraficaDipendente,
                                      Dec::daIntero(LIMITE_BONUS_BENZINA), "PAG") != 1)
        return;
    fnMessaggioBusta(4, 22, 0, 12,
                     "Con l'importo del Bonus Benzina erogato in busta risulta superato il limite "
                     "di 200,00 euro, entro il quale il bonus non concorre alla formazione del "
                     "reddito.\nSi consiglia, se si vogliono erogare ulteriori importi di benefit, "
                     "di utilizzare una diversa causale in quanto non risulta possibile effettuare "
                     "controlli con i conguagli di fine anno o di licenziamento.");
    // Set after the message so that a further calculation with the same state does not show it
    // again.
    ctx->preparazioneCausali.avvisoBonusBenzina = 2;
}

}  // namespace kal::payslip
