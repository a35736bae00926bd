/*
 * Fills the relief rows of a worker's public-sector declaration record, each row keyed by year,
 * month and two-character code and carrying up to two amounts. sbRigheAgevolazioniDma drives the
 * work: it computes the 30% relief of the payslip, adds the arrears of early 2021, then the
 * exemption and indemnity rows. Nearly all rows go through fnAggiungiRigaAgevolazione, which adds
 * to the row already holding the key or takes an empty one, so repeated payslips accumulate. The
 * exception is the month's own relief, which outside February and March 2021 is written straight
 * to row 0. The record is the state shared by all the steps, and payslip scans reach it through a
 * context struct handed to a callback.
 */
#include "filing_engine/declarants/sgravi_dma.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/ricerche_record.hpp"
#include "filing_engine/archives/tabella_settore.hpp"
#include "filing_engine/employees/lavoratore_dma_riduzione.hpp"
#include "filing_engine/employees/tredicesima_busta.hpp"
#include "filing_engine/reliefs/riduzione_ivs_log_busta.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/base/file.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipc.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace lf = labor::files;

namespace ab = pds::abuste;
namespace cb = pds::cbuste;
namespace tb = pds::tabae;
namespace tr = pds::tele_r;

constexpr int LD = 7;  // the width of the amounts handed to and from the callers
constexpr int LUNGHEZZA_RECORD = 2048;

// Other payslip data: the body slots.
constexpr int ENTI = 10;
// Pay-item definitions.
constexpr int TABELLA_CAUSALI = 32;

constexpr int PERCENTUALE_AGEVOLAZIONE = 30;

int annoBusta(const char* b) {
    return pds::intero(b, bu::BU_ANNO);
}
int meseBusta(const char* b) {
    return pds::intero(b, bu::BU_MESE);
}
// The base payslip is kind 'B' with number 0. It opens the December 2020 rule and also marks the
// one call per month in which the whole-month scans run.
bool bustaBase(const char* b) {
    return *pds::posto(b, bu::BU_GENERE) == 'B' && pds::intero(b, bu::BU_NUMERO) == 0;
}
int numeroDipendente(const char* dipendente) {
    return pds::intero(dipendente, pds::dip::DIP_NUMERO);
}

// An amount of a relief row: the field and its occurrence.
struct ImportoRiga {
    // Held by reference, so it must be bound to a descriptor that outlives the struct; the two
    // functions below use the descriptors of the record layout.
    const pds::Campo& campo;
    int ripetizione;
};
// The first amounts are split over two fields, so a row past the occurrences of the first field
// continues from occurrence 0 of the second. If the first held 4, row 5 would be occurrence 1 of
// the second. The second amounts sit in a single field and need no such step.
ImportoRiga posizionePrimoImporto(int riga) {
    if (riga < tr::TRI_PRIMO_IMPORTO.ripetizioni) return {tr::TRI_PRIMO_IMPORTO, riga};
    return {tr::TRI_PRIMO_IMPORTO_2, riga - tr::TRI_PRIMO_IMPORTO.ripetizioni};
}
ImportoRiga posizioneSecondoImporto(int riga) {
    return {tr::TRI_SECONDO_IMPORTO, riga};
}

// Records start out filled with zero bytes while texts are padded with spaces, so both count as
// blank.
bool carattereVuoto(char c) {
    return c == ' ' || c == '\0';
}
// Compares exactly two characters, because codes in a record have no terminator. A code of two
// zero bytes equals one of two spaces.
bool stessoCodice(const char* a, const char* b) {
    for (int i = 0; i < 2; ++i) {
        const char x = carattereVuoto(a[i]) ? ' ' : a[i];
        const char y = carattereVuoto(b[i]) ? ' ' : b[i];
        if (x != y) return false;
    }
    return true;
}

// Adds to what the record holds instead of replacing it; a negative value therefore takes an
// amount back out, as the arrears do with what was already declared.
void aggiungi(char* record, ImportoRiga importo, Dec valore) {
    pds::setDec(record, importo.campo,
                pds::dec(record, importo.campo, importo.ripetizione) + valore, importo.ripetizione);
}

Dec primoImporto(const char* record, int riga) {
    const ImportoRiga importo = posizionePrimoImporto(riga);
    return pds::dec(record, importo.campo, importo.ripetizione);
}

// Copies the full width of the code field, so `codice` must supply that many characters but needs
// no terminator.
void impostaChiaveRiga(char* record, int riga, int anno, int mese, const char* codice) {
    pds::setIntero(record, tr::TRI_ANNO_AGEVOLAZIONE, anno, riga);
    pds::setIntero(record, tr::TRI_MESE_AGEVOLAZIONE, mese, riga);
    std::memcpy(pds::posto(record, tr::TRI_CODICE_AGEVOLAZIONE, riga), codice,
                tr::TRI_CODICE_AGEVOLAZIONE.lunghezza);
}

// A null amount leaves that column of the row as it is, which lets a caller add the two amounts of
// one row in separate calls. Note the order of the arguments: the second amount comes before the
// first. Returns the row number, or -1 when no row could be found.
int aggiungiRiga(char* record, int anno, int mese, const char* codice, const Dec* secondo,
                 const Dec* primo) {
    char s[LD];
    char p[LD];
    if (secondo != nullptr) secondo->salva(s, LD);
    if (primo != nullptr) primo->salva(p, LD);
    return fnAggiungiRigaAgevolazione(record, anno, mese, codice, secondo != nullptr ? s : nullptr,
                                      primo != nullptr ? p : nullptr);
}

// Row 0 carries the relief of the month itself.
void impostaRigaZero(char* record, int anno, int mese, const char* codice, Dec importo) {
    // The key of row 0 is overwritten without a search, while the amount is added, so a further
    // payslip of the same month increases the relief already there.
    impostaChiaveRiga(record, 0, anno, mese, codice);
    aggiungi(record, posizionePrimoImporto(0), importo);
}

bool leggiDefinizione(int codice, char* causa) {
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, TABELLA_CAUSALI, "/usr/pag/base/causa",
                                               causa, 1) > 0;
}

// The pay items of the payslip whose definition has the class, with their amounts (non-zero).
template <typename F>
void perVociClasse(const char* busta, const char* classe, F&& azione) {
    // `classe` must have at least six characters, since exactly six are compared. When the
    // payslip's items cannot be read the action is not run at all.
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return;
    std::vector<char> causa(LUNGHEZZA_RECORD, ' ');
    for (int n = 0; n < cb::CB_CODICE.ripetizioni; ++n) {
        const int codice = pds::intero(voci.data(), cb::CB_CODICE, n);
        // The first zero code ends the list; items after it are not looked at.
        if (codice == 0) break;
        const Dec importo = pds::dec(voci.data(), cb::CB_IMPORTO, n);
        // The amount is tested first, which spares reading the definition of an item that would
        // add nothing. The definition buffer is reused between items, so its class may be examined
        // only after a successful read.
        if (importo.zero() || !leggiDefinizione(codice, causa.data())) continue;
        if (pds::inizia(causa.data(), pds::causa::CA_CLASSE, std::string_view(classe, 6)))
            azione(importo);
    }
}

// The contributions on the pay net of the thirteenth month for the base payslip of December
// 2020: for each body with a taxable pay, the employer's rate (total rate less the worker's rate
// of the sector table) of the pay less the thirteenth month not accrued in October to December.
// The number of bodies counted, 0 when the rule does not apply.
int regolaDicembre(const char* dipendente, const char* busta, Dec& totale) {
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0);
    std::vector<char> bustaTredicesima(LUNGHEZZA_RECORD, '\0');
    char tredicesima[LD] = {};
    fnImportoTredicesima(nullptr, nullptr, busta, voci.data(), bustaTredicesima.data(),
                         tredicesima);
    const Dec x = Dec::carica(tredicesima, LD);
    // With no thirteenth month there is nothing to exclude, and 0 sends the caller back to the
    // contributions stored with the payslip.
    if (x.zero()) return 0;
    char quota[LD] = {};
    fnAnticipoTredicesimaOttDic(dipendente, busta, bustaTredicesima.data(), quota);
    // The part of the thirteenth month to leave out. With a thirteenth of 1200, of which 300
    // belongs to October to December, 900 is excluded.
    const Dec escluso = x - Dec::carica(quota, LD);

    std::vector<char> tabae;
    // The sector comes from the payslip record that fnImportoTredicesima was given to fill, so
    // this must stay after that call.
    const int settore = pds::intero(bustaTredicesima.data(), bu::BU_SETTORE);
    if (!fnLeggiTabellaSettore(settore, tabae)) return 0;
    std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 1) != 0) return 0;

    int contati = 0;
    Dec somma;
    for (int k = 0; k < ENTI; ++k) {
        const Dec imponibile = pds::dec(altri.data(), ab::AB_IMPONIBILI_ENTI, k);
        if (imponibile.zero()) continue;
        // The whole exclusion is taken from the pay of each body, not shared among them. A taxable
        // pay of 3100 less 900 leaves 2200; with a total rate of 32 and a worker's rate of 12, the
        // body adds 2200 * 20 / 100 = 440.
        const Dec resto = imponibile - escluso;
        const Dec aliquota = pds::dec(tabae.data(), tb::TB_ALIQUOTA_ENTE, k) -
                             pds::dec(tabae.data(), tb::TB_ALIQUOTA_LAVORATORE, k);
        // A body whose pay does not exceed the exclusion, or whose employer's rate is not
        // positive, neither adds to the sum nor is counted.
        if (resto.segno() <= 0 || aliquota.segno() <= 0) continue;
        somma += Dec::dividi(resto * aliquota, Dec::daIntero(100));
        ++contati;
    }
    totale = arrotondatoValuta(somma, 0);
    // A total that rounds to zero is reported as "rule not applied", whatever number of bodies was
    // counted, so the caller falls back to the stored contributions.
    return totale.zero() ? 0 : contati;
}

// Works out the relief in two stages: first the company's and the employee's entitlement, then 30%
// of the contributions. Returns the number of bodies that contributed, 0 when no relief is due.
// `importo` may be null when only the count is wanted.
int agevolazione30(const char* parametri, const char* recordAzienda, const char* dipendente,
                   const char* busta, char* importo, bool gennaio2021) {
    // Zeroed before the first check, so that each early return leaves a valid zero amount for the
    // caller.
    if (importo != nullptr) Dec{}.salva(importo, LD);
    if (parametri == nullptr || recordAzienda == nullptr || dipendente == nullptr ||
        busta == nullptr)
        return 0;
    if (!pds::inizia(recordAzienda, pds::ditte::DT_DECONTRIBUZIONE, "S")) return 0;
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const std::string percorso = fmt::format("/usr/pag/{:04d}/dipc", aziendaParametri(parametri));
    std::vector<char> dipc(lf::LUNGHEZZA_RECORD_DIPC, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipcDipendentiExW32(
            percorso.c_str(), dipc.data(), pds::intero(dipendente, pds::dip::DIP_ANNO),
            numeroDipendente(dipendente), lf::MODO_LEGGI, 1) != 0)
        return 0;
    namespace dc = pds::dipc;
    // The employee must not be excluded, both dates of the relief period must be set, and the
    // month must lie within them. The month tested is that of the declaration in `parametri`, not
    // the payslip's: January arrears worked out in March are tested against March.
    if (pds::inizia(dipc.data(), dc::DC_ESCLUSO_DECONTRIBUZIONE, "S") ||
        pds::data(dipc.data(), dc::DC_INIZIO_DECONTRIBUZIONE) == 0 ||
        pds::data(dipc.data(), dc::DC_FINE_DECONTRIBUZIONE) == 0 ||
        fnMeseNelPeriodo(mese, anno, pds::posto(dipc.data(), dc::DC_INIZIO_DECONTRIBUZIONE),
                         pds::posto(dipc.data(), dc::DC_FINE_DECONTRIBUZIONE)) != 1)
        return 0;
    // The January 2021 variant asks for one more value on the employee's record, and 0 there means
    // no relief.
    if (gennaio2021 && pds::intero(dipc.data(), dc::DC_GENNAIO_2021) == 0) return 0;

    Dec somma;
    int contati = 0;
    // The January 2021 variant never takes this path, nor does a payslip other than the base one.
    if (!gennaio2021 && anno == 2020 && mese == 12 && bustaBase(busta))
        contati = regolaDicembre(dipendente, busta, somma);
    // Reached with 0 both when the December rule was not tried and when it gave nothing; the sum
    // is then built from the contributions of the payslip's other data.
    if (contati == 0) {
        somma = Dec{};
        std::vector<char> altri(LUNGHEZZA_RECORD, '\0');
        if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 1) != 0)
            return 0;
        for (int k = 0; k < ENTI; ++k) {
            const Dec contributo = pds::dec(altri.data(), ab::AB_CONTRIBUTI_ENTI_2, k);
            // Only a zero contribution is skipped; a negative one lowers the sum and counts as a
            // body.
            if (contributo.zero()) continue;
            somma += contributo;
            ++contati;
        }
    }
    if (contati == 0) return 0;
    // The percentage is applied to the total and rounded once, not body by body: contributions of
    // 440 give 440 * 30 / 100 = 132.
    const Dec agevolazione = arrotondatoValuta(
        Dec::dividi(somma * Dec::daIntero(PERCENTUALE_AGEVOLAZIONE), Dec::daIntero(100)), 0);
    if (importo != nullptr) agevolazione.salva(importo, LD);
    return contati;
}

// The relief of a payslip as a value; zero when none applies.
Dec agevolazioneBusta(const char* parametri, const char* recordAzienda, const char* dipendente,
                      const char* busta, bool gennaio2021) {
    char importo[LD];
    // Callers test the returned value and not the number of bodies, so a relief that rounds to
    // zero makes no row.
    if (agevolazione30(parametri, recordAzienda, dipendente, busta, importo, gennaio2021) == 0)
        return Dec{};
    return Dec::carica(importo, LD);
}

// The January (and, in March, February) 2021 arrears of the 30% relief, less what the earlier
// months' public-sector records already declared for them.
struct ContestoArretrati {
    const char* parametri;
    const char* recordAzienda;
    const char* dipendente;
    char* recordRetributivo;
    // Stays -1 until a payslip yields a relief that finds a row; the caller reads -1 as "no
    // arrears for this month".
    int riga = -1;
};

// Run for each payslip of the arrears month. The key is the same for payslips of one month, so
// their reliefs add up in a single row.
int fnArretratiAgevolazioneDma_Busta(char* busta, void* dati) {
    auto& c = *static_cast<ContestoArretrati*>(dati);
    const Dec relief = agevolazioneBusta(c.parametri, c.recordAzienda, c.dipendente, busta, false);
    if (!relief.zero()) {
        const int riga =
            aggiungiRiga(c.recordRetributivo, 2021, meseBusta(busta), "17", nullptr, &relief);
        if (riga >= 0) c.riga = riga;
    }
    return 1;
}

int rigaArretrati(const char* parametri, const char* recordAzienda, const char* dipendente,
                  char* recordRetributivo, int meseArretrati) {
    ContestoArretrati c{parametri, recordAzienda, dipendente, recordRetributivo};
    lf::fnLAVFunzioneStandardLetturaBusteW32(2021, meseArretrati, numeroDipendente(dipendente),
                                             "AB", 0, meseArretrati, ' ', 0, 0,
                                             fnArretratiAgevolazioneDma_Busta, &c);
    return c.riga;
}

// Works in three steps whose order matters: the full relief of the earlier months is put in the
// rows, what earlier records declared for the same keys is subtracted, and rows left with nothing
// are emptied. If January's relief is 300 and earlier records carry 100 and 200 under its key, the
// row reaches 0 and is removed.
void sbArretratiAgevolazione2021(const char* parametri, const char* recordAzienda,
                                 const char* dipendente, char* teleR) {
    const int mese = meseParametri(parametri);
    const int rigaGennaio = rigaArretrati(parametri, recordAzienda, dipendente, teleR, 1);
    // February is in arrears only for the March declaration; in February itself it is the current
    // month and is added by the caller.
    const int rigaFebbraio =
        mese == 3 ? rigaArretrati(parametri, recordAzienda, dipendente, teleR, 2) : -1;
    if (rigaGennaio < 0 && rigaFebbraio < 0) return;

    const int azienda = aziendaParametri(parametri);
    // The earlier records are read only where the company's declaration archives exist.
    const std::string mtele = fmt::format("/usr/lav/{:04d}/mtele.dat", azienda);
    const std::string teleRPath = fmt::format("/usr/lav/{:04d}/tele_r.dat", azienda);
    if (base::Exists(mtele.c_str()) == 1 && base::Exists(teleRPath.c_str()) == 1) {
        std::vector<char> lavoratore(LUNGHEZZA_RECORD, '\0');
        std::vector<char> precedente(LUNGHEZZA_RECORD, '\0');
        // Goes through the months before the declaration month. March therefore reads both
        // January's and February's records, since January's relief may have been declared in its
        // own month and again in part as arrears in February.
        for (int m = 1; m < mese; ++m) {
            // The worker's record of that month is needed first, because it is the key to the
            // declared record; a month lacking either has nothing to subtract.
            if (fnCercaRecordMtele(azienda, "IC", 2021, m, nullptr,
                                   pds::posto(teleR, tr::TR_LAVORATORE), 1,
                                   lavoratore.data()) != 1 ||
                fnEsisteRecordTeleR(azienda, lavoratore.data(), "IC", 1, precedente.data()) != 1)
                continue;
            for (int i = 0; i < RIGHE_AGEVOLAZIONE_DMA; ++i) {
                if (fnRigaAgevolazioneVuota(precedente.data(), i) == 1) continue;
                const Dec dichiarato = primoImporto(precedente.data(), i);
                if (rigaGennaio >= 0 &&
                    fnTrovaRigaAgevolazione(precedente.data(), i, 2021, 1, "17") == 1)
                    aggiungi(teleR, posizionePrimoImporto(rigaGennaio), -dichiarato);
                if (rigaFebbraio >= 0 &&
                    fnTrovaRigaAgevolazione(precedente.data(), i, 2021, 2, "17") == 1)
                    aggiungi(teleR, posizionePrimoImporto(rigaFebbraio), -dichiarato);
            }
        }
    }
    // A negative result is dropped just like zero, so an earlier declaration larger than the
    // arrears is not carried into this record. Emptying the row also frees it for the current
    // month's relief, which is added afterwards.
    for (int riga : {rigaGennaio, rigaFebbraio})
        if (riga >= 0 && primoImporto(teleR, riga).segno() <= 0)
            sbAzzeraRigaAgevolazione(teleR, riga);
}

// The indemnity items of a class over the employee's payslips of some months.
struct ContestoIndennita {
    char* recordRetributivo;
    bool unaTantum;  // "INDEN2": row (2022, 11, "44") with the S data's amount
};

int fnIndennitaDma_Busta(char* busta, void* dati) {
    auto& c = *static_cast<ContestoIndennita*>(dati);
    if (!c.unaTantum) {
        // The key comes from the payslip read and not from the declaration, so indemnities of
        // different months stay in separate rows.
        const int anno = annoBusta(busta), mese = meseBusta(busta);
        perVociClasse(busta, "INDENN", [&](Dec importo) {
            aggiungiRiga(c.recordRetributivo, anno, mese, "35", nullptr, &importo);
        });
        return 1;
    }
    bool trovata = false;
    perVociClasse(busta, "INDEN2", [&](Dec importo) {
        aggiungiRiga(c.recordRetributivo, 2022, 11, "44", nullptr, &importo);
        trovata = true;
    });
    // The S data's amount goes with the payslip's indemnity once, however many items carry it.
    std::vector<char> datiS(lf::LUNGHEZZA_RECORD_SBUSTE, '\0');
    // The S data are read only when the payslip has such an item; a failed read leaves the row
    // with its first amount alone.
    if (trovata &&
        lf::fnLAVAccessoDatiArchivioSBusteW32(busta, datiS.data(), lf::MODO_LEGGI_ESTESO, 0) == 0) {
        const Dec s = pds::dec(datiS.data(), pds::sbuste::SB_BASE_INDEN2);
        aggiungiRiga(c.recordRetributivo, 2022, 11, "44", &s, nullptr);
    }
    return 1;
}

// The code of an exemption row, by item, payslip period, taxable pay and rate; blank when the
// period and rate have none.
const char* codiceEsonero(int voce, int anno, int mese, Dec imponibile, Dec aliquota) {
    static constexpr const char* PRIMA_OTTOBRE_2022[] = {"29", "31", "30"};
    static constexpr const char* MESE_DA_OTTOBRE_2022[] = {"38", "40", "39"};
    static constexpr const char* ARRETRATI_DA_OTTOBRE_2022[] = {"41", "43", "42"};
    static constexpr const char* ALIQUOTA_3[] = {"45", "47", "46"};
    // The items form two groups of three, 10465 to 10467 for the month and 10468 to 10470 for
    // arrears, and the remainder gives the same position in both. Item 10469 gives 4 % 3 = 1; in
    // November 2022 it is an arrear, so its code is "43".
    const int i = (voce - 10465) % 3;
    const bool arretrato = voce >= 10468;
    if (anno < 2022) return "  ";
    if (anno == 2022)
        return mese < 10   ? PRIMA_OTTOBRE_2022[i]
               : arretrato ? ARRETRATI_DA_OTTOBRE_2022[i]
                           : MESE_DA_OTTOBRE_2022[i];
    // From 2023 the rate decides, and arrears share the codes of the month's items.
    if (aliquota == Dec::daIntero(2)) return MESE_DA_OTTOBRE_2022[i];
    if (aliquota == Dec::daIntero(3)) return ALIQUOTA_3[i];
    // Only item 10465, from July 2023 on, gets these codes. The order of the two tests matters: a
    // pay of 1900 also meets the second limit but must stop at "49". A pay of 2500 at rate 6 fails
    // the first test and gets "48".
    if (voce == 10465 && (anno > 2023 || mese >= 7)) {
        if (aliquota == Dec::daIntero(7) || imponibile <= Dec::daIntero(1923)) return "49";
        if (aliquota == Dec::daIntero(6) || imponibile <= Dec::daIntero(2692)) return "48";
    }
    return "  ";
}

}  // namespace

// The year, month and code must all match. A null pointer or a row outside 0 to
// RIGHE_AGEVOLAZIONE_DMA - 1 gives 0, the same as a row that differs.
int fnTrovaRigaAgevolazione(const char* record, int riga, int anno, int mese, const char* codice) {
    if (record == nullptr || codice == nullptr || riga < 0 || riga >= RIGHE_AGEVOLAZIONE_DMA)
        return 0;
    return pds::intero(record, tr::TRI_ANNO_AGEVOLAZIONE, riga) == anno &&
                   pds::intero(record, tr::TRI_MESE_AGEVOLAZIONE, riga) == mese &&
                   stessoCodice(pds::posto(record, tr::TRI_CODICE_AGEVOLAZIONE, riga), codice)
               ? 1
               : 0;
}

// Emptiness is judged by the key alone, not by the amounts: year and month zero and the code
// blank. An invalid row gives 0, so it is not mistaken for a free one. A row with a blank code but
// a year set counts as taken.
int fnRigaAgevolazioneVuota(const char* record, int riga) {
    if (record == nullptr || riga < 0 || riga >= RIGHE_AGEVOLAZIONE_DMA) return 0;
    const char* codice = pds::posto(record, tr::TRI_CODICE_AGEVOLAZIONE, riga);
    return pds::intero(record, tr::TRI_ANNO_AGEVOLAZIONE, riga) == 0 &&
                   pds::intero(record, tr::TRI_MESE_AGEVOLAZIONE, riga) == 0 &&
                   carattereVuoto(codice[0]) && carattereVuoto(codice[1])
               ? 1
               : 0;
}

void sbAzzeraRigaAgevolazione(char* record, int riga) {
    if (record == nullptr || riga < 0 || riga >= RIGHE_AGEVOLAZIONE_DMA) return;
    pds::setIntero(record, tr::TRI_ANNO_AGEVOLAZIONE, 0, riga);
    pds::setIntero(record, tr::TRI_MESE_AGEVOLAZIONE, 0, riga);
    pds::setTesto(record, tr::TRI_CODICE_AGEVOLAZIONE, "", riga);
    const ImportoRiga primo = posizionePrimoImporto(riga);
    // The amount has to go with the key: the next key placed in this row adds to what it finds,
    // and a leftover would enter its total.
    pds::setDec(record, primo.campo, Dec{}, primo.ripetizione);
}

// Returns the row used, or -1 when a required pointer is null or when no row has the key and none
// is empty; in that case nothing is written. Amounts accumulate: 100 and then 50 under one key
// leave a single row of 150. Both are 7-byte decimals.
int fnAggiungiRigaAgevolazione(char* record, int anno, int mese, const char* codice,
                               const char* secondoImporto, const char* primoImporto) {
    if (record == nullptr || codice == nullptr) return -1;
    // A row already holding the key takes the amounts even when an emptied row comes before
    // it, so that one key never stands in two rows.
    int riga = -1;
    for (int i = 0; i < RIGHE_AGEVOLAZIONE_DMA && riga < 0; ++i)
        if (fnTrovaRigaAgevolazione(record, i, anno, mese, codice) == 1) riga = i;
    // Skipped when the first search succeeded, since `riga` is then no longer negative.
    for (int i = 0; i < RIGHE_AGEVOLAZIONE_DMA && riga < 0; ++i)
        if (fnRigaAgevolazioneVuota(record, i) == 1) riga = i;
    if (riga < 0) return -1;
    impostaChiaveRiga(record, riga, anno, mese, codice);
    if (secondoImporto != nullptr)
        aggiungi(record, posizioneSecondoImporto(riga), Dec::carica(secondoImporto, LD));
    if (primoImporto != nullptr)
        aggiungi(record, posizionePrimoImporto(riga), Dec::carica(primoImporto, LD));
    return riga;
}

int fnAgevolazione30Dma(const char* parametri, const char* recordAzienda, const char* dipendente,
                        const char* busta, char* importo) {
    return agevolazione30(parametri, recordAzienda, dipendente, busta, importo, false);
}

int fnAgevolazione30DmaGennaio2021(const char* parametri, const char* recordAzienda,
                                   const char* dipendente, const char* busta, char* importo) {
    return agevolazione30(parametri, recordAzienda, dipendente, busta, importo, true);
}

// Writes two characters and no terminator, so `codice` can be a two-byte buffer but must not be
// used as a string. The month matters only in 2022: June gives "17" and July "36".
void fnCodiceAgevolazione30(const char* parametri, char* codice) {
    if (parametri == nullptr || codice == nullptr) return;
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const char* c = anno <= 2020 ? "12" : anno == 2021 || (anno == 2022 && mese < 7) ? "17" : "36";
    std::memcpy(codice, c, 2);
}

void sbRigheEsoneroDma(const char* recordAzienda, const char* busta, char* recordRetributivo) {
    if (recordAzienda == nullptr || busta == nullptr || recordRetributivo == nullptr) return;
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return;
    const int azienda = pds::intero(recordAzienda, pds::ditte::DT_DITTA);
    const int anno = annoBusta(busta);
    const int mese = meseBusta(busta);
    for (int n = 0; n < cb::CB_CODICE.ripetizioni; ++n) {
        const int voce = pds::intero(voci.data(), cb::CB_CODICE, n);
        if (voce == 0) break;
        const Dec importo = pds::dec(voci.data(), cb::CB_IMPORTO, n);
        // Only items 10465 to 10470 make rows here; 10465 to 10467 concern the payslip's own month
        // and the rest are arrears.
        if (importo.zero() || voce < 10465 || voce > 10470) continue;
        if (voce <= 10467) {
            char imponibile[LD] = {};
            char aliquota[LD] = {};
            // Without a logged reduction for the item there is no taxable pay or rate to choose
            // the code from, so no row is made.
            if (fnLeggiRiduzioneIVSDaLogBusta(azienda, busta, voce, imponibile, nullptr, aliquota,
                                              0, 0) == 0)
                continue;
            const Dec base = Dec::carica(imponibile, LD);
            // The first amount is the item's own and the second the taxable pay of the log. Where
            // no code fits, the row is still made, with a blank code.
            aggiungiRiga(recordRetributivo, anno, mese,
                         codiceEsonero(voce, anno, mese, base, Dec::carica(aliquota, LD)), &base,
                         &importo);
            continue;
        }
        // Arrears of earlier months: each month of reference gets its own row.
        int daMese = 0, aMese = -1;
        if (anno == 2022 && mese < 10)
            daMese = 1, aMese = 4;
        else if (anno == 2022)
            daMese = 7, aMese = 9;
        else if (anno >= 2023)
            daMese = 1, aMese = 1;
        for (int k = daMese; k <= aMese; ++k) {
            char imponibile[LD] = {};
            char importoMese[LD] = {};
            char aliquota[LD] = {};
            // The item has one amount for all its months, so the share of each month is taken from
            // the log; a month without an entry is skipped.
            if (fnLeggiRiduzioneIVSDaLogBusta(azienda, busta, voce, imponibile, importoMese,
                                              aliquota, k, anno) == 0)
                continue;
            const Dec base = Dec::carica(imponibile, LD);
            const Dec quota = Dec::carica(importoMese, LD);
            // For payslips before October 2022 the arrears rows carry the relief without the
            // taxable pay.
            const bool senzaImponibile = anno == 2022 && mese < 10;
            // The row is keyed by the month of reference `k`, while the code follows the month of
            // the payslip that pays the arrears. Item 10468 in October 2022 gives code "41" in up
            // to three rows, for months 7, 8 and 9.
            aggiungiRiga(recordRetributivo, anno, k,
                         codiceEsonero(voce, anno, mese, base, Dec::carica(aliquota, LD)),
                         senzaImponibile ? nullptr : &base, &quota);
        }
    }
}

void sbRigheVoce10625Dma(const char* recordAzienda, const char* busta, char* recordRetributivo) {
    (void)recordAzienda;
    if (busta == nullptr || recordRetributivo == nullptr) return;
    std::vector<char> voci(LUNGHEZZA_RECORD, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, voci.data(), lf::MODO_LEGGI, 0) != 0) return;
    for (int n = 0; n < cb::CB_CODICE.ripetizioni; ++n) {
        const int voce = pds::intero(voci.data(), cb::CB_CODICE, n);
        if (voce == 0) break;
        const Dec importo = pds::dec(voci.data(), cb::CB_IMPORTO, n);
        // The item's amount goes into the second amount of the row and the first is left alone;
        // two such items in one payslip add up in the same row.
        if (voce == 10625 && !importo.zero())
            aggiungiRiga(recordRetributivo, annoBusta(busta), meseBusta(busta), "57", &importo,
                         nullptr);
    }
}

// Meant to be called for the payslips of a month one by one, or with a null `busta` when there is
// none; then only the whole-month parts run. Relief rows of the current month take their year and
// month from the record, while the choice of rules follows `parametri`.
void sbRigheAgevolazioniDma(const char* parametri, const char* recordAzienda,
                            const char* dipendente, const char* busta, char* recordRetributivo) {
    if (parametri == nullptr || dipendente == nullptr || recordRetributivo == nullptr) return;
    char* teleR = recordRetributivo;
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const int annoRecord = pds::intero(teleR, tr::TR_ANNO);
    const int meseRecord = pds::intero(teleR, tr::TR_MESE);
    // Arrears and indemnities scan the employee's payslips themselves, so they must run once a
    // month. Running them for a supplementary payslip too would add the same amounts again.
    const bool meseIntero = busta == nullptr || bustaBase(busta);

    if (anno == 2021 && mese == 1) {
        if (busta != nullptr && recordAzienda != nullptr) {
            const Dec relief = agevolazioneBusta(parametri, recordAzienda, dipendente, busta, true);
            if (!relief.zero()) impostaRigaZero(teleR, annoRecord, meseRecord, "17", relief);
        }
    } else if (anno == 2021 && (mese == 2 || mese == 3)) {
        if (recordAzienda != nullptr) {
            // The arrears go first because they may take the first rows. The current relief is
            // then added by key, not forced into row 0, which could already hold January.
            if (meseIntero)
                sbArretratiAgevolazione2021(parametri, recordAzienda, dipendente, teleR);
            if (busta != nullptr) {
                const Dec relief =
                    agevolazioneBusta(parametri, recordAzienda, dipendente, busta, false);
                if (!relief.zero())
                    aggiungiRiga(teleR, annoRecord, meseRecord, "17", nullptr, &relief);
            }
        }
    } else if (busta != nullptr && recordAzienda != nullptr) {
        const Dec relief = agevolazioneBusta(parametri, recordAzienda, dipendente, busta, false);
        if (!relief.zero()) {
            char codice[2];
            fnCodiceAgevolazione30(parametri, codice);
            impostaRigaZero(teleR, annoRecord, meseRecord, codice, relief);
        }
        // The exemption rows are made only for workers the check answers 1 for, whether or not the
        // 30% relief is due.
        if (fnLavoratoreDmaConRiduzione(aziendaParametri(parametri),
                                        pds::posto(dipendente, pds::dip::DIP_CODICE_LAVORATORE)) ==
            1) {
            sbRigheEsoneroDma(recordAzienda, busta, teleR);
            sbRigheVoce10625Dma(recordAzienda, busta, teleR);
        }
    }

    if (!meseIntero) return;
    const int numero = numeroDipendente(dipendente);
    // The July 2022 declaration also looks back to June, and the callback keeps each payslip's
    // amounts under its own month.
    if (anno == 2022 && mese == 7) {
        ContestoIndennita c{teleR, false};
        lf::fnLAVFunzioneStandardLetturaBusteW32(2022, 6, numero, "AB", 0, 7, ' ', 0, 0,
                                                 fnIndennitaDma_Busta, &c);
    }
    // This scan runs for each declaration month; months whose payslips have no item of the class
    // add nothing.
    ContestoIndennita c{teleR, true};
    lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, numero, "B", 0, mese, ' ', 0, 0,
                                             fnIndennitaDma_Busta, &c);
}

}  // namespace kal::filing
