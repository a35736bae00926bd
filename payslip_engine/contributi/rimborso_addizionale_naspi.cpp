/*
 * Refunds the additional ASpI/NASpI contribution paid during an employee's earlier relationship,
 * on the payslip of the refund month set in the supplementary data.
 * sbRimborsoContributoAddizionaleNASpI keeps its state in one RimborsoNaspi and runs steps that
 * depend on each other: the earlier payslip of the month, the test of the refund month, the choice
 * of the relationship, a walk forward that finds the last month with a contribution, and a walk
 * back that adds up the window of months. The total is then reduced for months without a payslip
 * and adjusted for the other payslips of the month. The additions and subtractions go through
 * PassiDetrazioni, which records them in the calculation log as they are made.
 */
#include "payslip_engine/contributi/rimborso_addizionale_naspi.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/nome_mese_busta.hpp"
#include "payslip_engine/contesto/passi_detrazioni.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/contributo_addizionale_naspi.hpp"
#include "payslip_engine/contributi/esoneri_busta.hpp"
#include "payslip_engine/contributi/rilievo_aiuti.hpp"
#include "payslip_engine/testata/periodo_busta.hpp"
#include "payslip_engine/testata/rapporti_lavoratore.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/calctrace/passi_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_rv.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/rapporti_precedenti.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace da = pds::dipa;
namespace di = pds::dip;
namespace rv = pds::tele_rv;

constexpr const char* TESTO_QUOTA_ESENTE =
    "Quota esente contributo ASpI/NASpI soggetto incentivo occupazione giovani";
// The exemption kinds of the youth-employment incentive.
constexpr int TIPI_GIOVANI[] = {4, 20, 21};

// Numbers the months in one run, so that they can be compared and stepped across a year end. The
// way back is (k - 1) / 12 and (k - 1) % 12 + 1: December 2019 is 24240, and 24239 gives year 2019
// and month 12. Without the -1 December would fall into the next year.
int mesi(int anno, int mese) {
    return anno * 12 + mese;
}

std::string nomeMese(int mese) {
    char testo[16] = {};
    sbNomeMese(mese, testo);
    return testo;
}

std::string testoBusta(const char* busta, bool incentivo) {
    char testo[160];
    std::snprintf(testo, sizeof testo,
                  incentivo ? "Importo contrib. add. con incentivo asssunzioni L.92/2012 Busta "
                              "Anno %04d Mese %s  tipo %c %d"
                            : "Importo contrib. add. Busta Anno %04d Mese %s  tipo %c %d",
                  pds::intero(busta, bu::BU_ANNO),
                  nomeMese(pds::intero(busta, bu::BU_MESE)).c_str(),
                  pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO));
    return testo;
}

bool generiAB(char genere) {
    return genere == 'A' || genere == 'B';
}

// The new-adjustment data of another payslip.
bool leggiConguaglio(const char* busta, std::vector<char>& nc, int flag) {
    // Cleared on each call, so a failed read cannot leave the data of the payslip visited before
    // in the buffer.
    nc.assign(2048, '\0');
    return labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, flag) == 0;
}

// The month's base and additional payslips that precede (-1) or follow (1) the payslip.
void scorriMese(const char* busta, int direzione, labor::files::VisitatoreBusta visita,
                void* dati) {
    // The month is given both as the start and as the limit of the walk, which keeps it inside the
    // month; the payslip's own kind and number mark the point from which it goes back or forward.
    const int mese = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB",
        direzione, mese, pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        visita, dati);
}

// State shared by the two logging visitors. The total starts at zero for the refunds already made
// and at the caller's amount for the increments; the counter is used by the increments alone, with
// 0 meaning that none has been counted yet.
struct VisitaLog {
    PassiDetrazioni* passi;
    Dec totale;
    int ultimoContatore = 0;
};

// Returns an owned string, so the key stays valid when the record's buffer is read into again.
std::string chiaveTesto(const char* record, const pds::Campo& campo) {
    return std::string(pds::testo(record, campo));
}

}  // namespace

// Accepts the literal M7XX and M701 to M799. M700 is refused because its number is 0, and M7X1
// because its third character is no digit. The code is read as exactly four bytes and needs no
// terminator.
int fnIsCausaleM7XX(const char* codice) {
    const std::string_view c(codice, 4);
    if (c == "M7XX") return 1;
    if (c.substr(0, 2) != "M7") return 0;
    // The cast matters: isdigit is undefined for a negative value, which a plain char can hold for
    // an accented letter.
    if (!std::isdigit(static_cast<unsigned char>(c[2])) ||
        !std::isdigit(static_cast<unsigned char>(c[3])))
        return 0;
    const int n = (c[2] - '0') * 10 + (c[3] - '0');
    return n >= 1 && n <= 99 ? 1 : 0;
}

void sbAzzeraDateRapporti(DateRapporti* date) {
    *date = DateRapporti{};
}

// Keeps the two latest distinct start dates with their employee codes, whatever the order they
// come in. The first date fills both places, so with a single relationship the last and the second
// are the same. Starting dates in 2015, 2018 and 2016 leave 2018 as the last and 2016 as the
// second. A date already held changes nothing, so the code first seen with it stays; this lets the
// caller pass the same relationship from two years' records.
void sbAggiornaDateRapporti(DateRapporti* d, int dipendente, int32_t data) {
    if (d->dataUltima == 0) {
        d->dipendenteUltimo = d->dipendenteSecondo = dipendente;
        d->dataUltima = d->dataSeconda = data;
    } else if (d->dataUltima == d->dataSeconda && data < d->dataUltima) {
        d->dipendenteSecondo = dipendente;
        d->dataSeconda = data;
    } else if (data > d->dataUltima && data > d->dataSeconda) {
        d->dipendenteSecondo = d->dipendenteUltimo;
        d->dataSeconda = d->dataUltima;
        d->dipendenteUltimo = dipendente;
        d->dataUltima = data;
    } else if (data > d->dataSeconda && data < d->dataUltima) {
        d->dipendenteSecondo = dipendente;
        d->dataSeconda = data;
    }
}

int fnVisitaDipPrecRapporto(char* record, void* dati) {
    // Records of another type are passed over without touching the dates; the return value is the
    // same either way.
    if (pds::lettera(record, pds::dipprec::DPR_TIPO_RAPPORTO) == '4')
        sbAggiornaDateRapporti(static_cast<DateRapporti*>(dati),
                               pds::intero(record, pds::dipprec::DPR_DIPENDENTE),
                               pds::data(record, pds::dipprec::DPR_DATA_ASSUNZIONE));
    return 3;
}

int fnBustaPrecedenteStessoValore(const char* busta, const char* anagrafica) {
    // Only an open-ended relationship goes on to the search. The payslip's own letter decides when
    // it has one; when it is blank, the master record's seasonal and fixed-term marks decide
    // instead.
    const char lettera = pds::lettera(busta, bu::BU_CATEGORIA);
    if (lettera == ' ' || lettera == '\0') {
        if (pds::lettera(anagrafica, di::DIP_STAGIONALE) == 'S' ||
            pds::lettera(anagrafica, di::DIP_TEMPO_DETERMINATO) == 'S')
            return 0;
    } else if (lettera != 'I') {
        return 0;
    }
    BustaStessoValore cerca;
    // The hire date is what the visitor is given to recognise a payslip of the same relationship.
    cerca.data = pds::data(busta, bu::BU_DATA_ASSUNZIONE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    for (const int y : {anno - 1, anno}) {
        // Last year is searched whole, the current one up to the month before the payslip. For a
        // January payslip the limit is 0 and the current year is skipped.
        const int ultimo = y == anno ? pds::intero(busta, bu::BU_MESE) - 1 : 12;
        if (ultimo < 1) continue;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            y, 1, dipendente, "ABILC", 1, ultimo, ' ', 0, 0, fnTrovaBustaStessoValore, &cerca);
        if (cerca.trovata != 0) return 1;
    }
    return 0;
}

void fnInizioRapportoDaRimborsare(const char* busta, const char* anagrafica, int ditta,
                                  int32_t* inizio, int* dipendente) {
    *inizio = 0;
    *dipendente = 0;
    // Both years feed the same pair of dates, from the person's master records and from the
    // earlier relationships stored under each of their codes. A relationship that ended last year
    // and is no longer among this year's records is therefore still found.
    DateRapporti date;
    sbAzzeraDateRapporti(&date);
    const std::string persona = chiaveTesto(anagrafica, di::DIP_CODICE_LAVORATORE);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    for (const int y : {anno - 1, anno}) {
        isam::ArchivioAperto dip("dip", 'r', 'm');
        // A year whose archive cannot be opened is left out, and the other year can still supply
        // the dates.
        if (!dip || dip.selezionaChiave(di::CHIAVE_LAVORATORE) != 0) continue;
        fnScorriRapportiLavoratore(dip, y, persona, [&](const char* r) {
            labor::svc5::StrutturaArchDipPrec prec;
            labor::svc5::sbInizializzaStruttura_ArchDipPrecW32(&prec);
            std::snprintf(prec.Cartella, sizeof prec.Cartella, "/usr/pag/%04d", ditta);
            prec.TipoRecord = 'N';
            prec.Anno = y;
            prec.Dipendente = pds::intero(r, di::DIP_NUMERO);
            labor::svc5::fnLetturaArchivioDipPREC_W32(&prec, fnVisitaDipPrecRapporto, &date);
            sbAggiornaDateRapporti(&date, pds::intero(r, di::DIP_NUMERO),
                                   pds::data(r, di::DIP_DATA_ASSUNZIONE));
        });
    }
    // The latest start is taken when an earlier payslip of the same open-ended relationship
    // exists, otherwise the second latest, which is the relationship before the present one. With
    // one known date the two choices coincide. When no usable date was collected both outputs stay
    // 0, and the caller makes no refund.
    if (fnBustaPrecedenteStessoValore(busta, anagrafica) == 1) {
        *dipendente = date.dipendenteUltimo;
        *inizio = date.dataUltima;
    } else if (date.dipendenteSecondo > 0 && date.dataSeconda > 0) {
        *dipendente = date.dipendenteSecondo;
        *inizio = date.dataSeconda;
    }
}

int fnIsIncentivoL92Gennaio_Luglio2013(const char* supplementari, const char* busta) {
    // The year and month tested are those of the payslip passed in, not of the refund, so within
    // one window some months can be halved and others taken whole.
    return pds::lettera(supplementari, da::DA_INCENTIVO_L92) == 'S' &&
                   pds::lettera(busta, bu::BU_MEZZO_SGRAVIO) != 'S' &&
                   pds::intero(busta, bu::BU_ANNO) == 2013 &&
                   pds::intero(busta, bu::BU_MESE) >= 1 && pds::intero(busta, bu::BU_MESE) <= 7
               ? 1
               : 0;
}

// Adds up the worker's M7 amounts in the month's UniEmens records, but just those with the highest
// counter found. The counter is also compared with the ceiling in massimo, which is both read and
// raised. Returns 1 when a record matched, 0 when none did or the declaration is missing, and -1
// when the archive does not open. In the last two cases the amount is not written, so the caller
// must set it beforehand.
int fnContributoAddizionaleUniemensMese(int ditta, const char* anagrafica, int mese, int anno,
                                        int* massimo, char* importo) {
    const char* persona = pds::posto(anagrafica, di::DIP_CODICE_LAVORATORE);
    std::vector<char> dichiarazione(2048, '\0');
    if (fnCercaRecordMteleDipendente(ditta, anno, mese, nullptr, persona, 1,
                                     dichiarazione.data()) != 1)
        return 0;
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/lav/%04d/tele_rv", ditta);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        char testo[128];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: %s",
                      archivio.errore(), percorso);
        sbErroreBusta(99, testo);
        return -1;
    }
    const std::string_view lavoratore(persona, rv::RV_LAVORATORE.lunghezza);
    std::vector<char> r(static_cast<size_t>(archivio.lunghezzaRecord()), '\0');
    // The position and the worker are left blank so that the read starts ahead of the month's
    // records; the worker is then filtered inside the loop.
    pds::setTesto(r.data(), rv::RV_TIPO, "NC");
    pds::setIntero(r.data(), rv::RV_MESE, mese);
    pds::setIntero(r.data(), rv::RV_ANNO, anno);
    pds::setTesto(r.data(), rv::RV_POSIZIONE, "");
    pds::setTesto(r.data(), rv::RV_LAVORATORE, "");
    int esito = 0;
    int migliore = 0;
    Dec somma;
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        const char* x = r.data();
        if (pds::testo(x, rv::RV_TIPO) != "NC" || pds::intero(x, rv::RV_ANNO) > anno ||
            pds::intero(x, rv::RV_MESE) > mese)
            break;
        if (pds::testo(x, rv::RV_LAVORATORE) != lavoratore ||
            fnIsCausaleM7XX(pds::posto(x, rv::RV_CODICE_N)) != 1)
            continue;
        const int v = pds::intero(x, rv::RV_CONTEGGIO_N);
        // A higher counter starts the sum again, an equal one adds to it, a lower one is ignored.
        // Records with counter 1 for 20.00, 2 for 28.00 and 2 for 5.00 give 33.00 with counter 2.
        if (esito == 0 || v > migliore) {
            somma = pds::dec(x, rv::RV_IMPORTO_N);
            migliore = v;
        } else if (v == migliore) {
            somma += pds::dec(x, rv::RV_IMPORTO_N);
        }
        esito = 1;
    }
    // A zero ceiling means that none is set yet. Once it stands at 2, a month whose best counter
    // is 1 gives amount 0, although the result still says that records were found.
    if (*massimo == 0 || migliore > *massimo) *massimo = migliore;
    if (migliore < *massimo) somma = Dec{};
    valori::scrivi(importo, somma);
    return esito;
}

// Has two uses. With a total it adds the month's amount and logs the step; with a null total it
// just lets the month raise the ceiling in massimo. A null binding stands for a run without a log.
void sbSommaContributoAddizionaleUniemens(const LogCalcoliBinding* binding, int ditta,
                                          const char* anagrafica, int mese, int anno, int* massimo,
                                          char* totale) {
    // Set to a stored zero first, because the function called can return without writing the
    // amount.
    char importo[7] = {};
    valori::scrivi(importo, Dec{});
    fnContributoAddizionaleUniemensMese(ditta, anagrafica, mese, anno, massimo, importo);
    const Dec x = valori::leggi(importo);
    if (totale == nullptr || x.zero()) return;
    char testo[96];
    std::snprintf(testo, sizeof testo, "Importo contrib. add. Uniemens Anno %04d Mese %s", anno,
                  nomeMese(mese).c_str());
    PassiDetrazioni passi(binding != nullptr ? *binding : LogCalcoliBinding{},
                          binding != nullptr ? LOG_ADDIZIONALE_NASPI : -1);
    valori::scrivi(totale, passi.piu("", valori::leggi(totale), "", x, testo, ""));
}

void fnLeggiMassimoRinnoviMese(const char* busta, int* massimo) {
    scorriMese(busta, 1, fnMassimoRinnoviBusta, massimo);
}

int fnVisitaBustaRimborsoStessoMese(char* busta, void* dati) {
    auto* v = static_cast<VisitaLog*>(dati);
    std::vector<char> nc;
    // A payslip without adjustment data or without a contribution does not count. For the others
    // the amount refunded is taken net of the exempt share.
    if (!leggiConguaglio(busta, nc, 0) || pds::dec(nc.data(), ab::AB_NC_IMPORTO_1).zero()) return 1;
    v->totale = v->passi->piu("", v->totale, "", pds::dec(nc.data(), ab::AB_NC_RIMBORSO),
                              testoBusta(busta, false).c_str(), "");
    const Dec esente = pds::dec(nc.data(), ab::AB_QUOTA_ASPI);
    if (!esente.zero())
        v->totale = v->passi->meno("", v->totale, "", esente, TESTO_QUOTA_ESENTE, "");
    return 1;
}

void sbImportoRimborsatoStessoMese(const char* busta, char* totale, LogCalcoliBinding binding) {
    PassiDetrazioni passi(binding, LOG_ADDIZIONALE_NASPI);
    VisitaLog v{&passi, Dec{}, 0};
    scorriMese(busta, -1, fnVisitaBustaRimborsoStessoMese, &v);
    valori::scrivi(totale, v.totale);
}

int fnVisitaBustaIncremento(char* busta, void* dati) {
    auto* v = static_cast<VisitaLog*>(dati);
    std::vector<char> nc;
    if (!leggiConguaglio(busta, nc, 0) || pds::dec(nc.data(), ab::AB_NC_IMPORTO_1).zero()) return 1;
    const int contatore = pds::intero(nc.data(), ab::AB_NUMERO_DETTAGLIO);
    // The counter may not go down along the walk: with payslips counted 1, 2 and 1, the third is
    // left out. Payslips visited before the first non-zero counter are added without this test.
    if (v->ultimoContatore != 0 && contatore < v->ultimoContatore) return 1;
    v->totale = v->passi->piu("", v->totale, "", pds::dec(nc.data(), ab::AB_NC_IMPORTO_2),
                              testoBusta(busta, false).c_str(), "");
    v->ultimoContatore = contatore;
    return 1;
}

void sbSommaIncrementiBusteSuccessive(const char* busta, char* totale, LogCalcoliBinding binding) {
    PassiDetrazioni passi(binding, LOG_ADDIZIONALE_NASPI);
    // The total is both input and output: the increments are added on top of the refund the caller
    // has already written there.
    VisitaLog v{&passi, valori::leggi(totale), 0};
    scorriMese(busta, 1, fnVisitaBustaIncremento, &v);
    valori::scrivi(totale, v.totale);
}

namespace {

// The payslips of one month of one employee code, all kinds, in key order.
std::vector<std::vector<char>> busteMese(int anno, int mese, int dipendente) {
    // The records are copied whole into a list, so the callers can run other reads while going
    // through them. The lambda captures nothing because the walk takes a plain function pointer;
    // the list travels through the untyped argument.
    std::vector<std::vector<char>> buste;
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        anno, mese, dipendente, nullptr, 0, mese, ' ', 0, 0,
        [](char* b, void* dati) {
            static_cast<std::vector<std::vector<char>>*>(dati)->emplace_back(
                b, b + labor::files::LUNGHEZZA_RECORD_BUSTA);
            return 1;
        },
        &buste);
    return buste;
}

// The employee codes of the person's master records of a year, in key order.
std::vector<int> codiciPersona(isam::ArchivioAperto& dip, int anno, const std::string& persona) {
    std::vector<int> codici;
    fnScorriRapportiLavoratore(dip, anno, persona, [&](const char* r) {
        codici.push_back(pds::intero(r, di::DIP_NUMERO));
    });
    return codici;
}

int32_t dataAssunzione(const char* busta) {
    // Kinds other than A and B hold the hire date in a different field, so the kind must be tested
    // before the date is read.
    return pds::data(busta, generiAB(pds::lettera(busta, bu::BU_GENERE))
                                ? bu::BU_DATA_ASSUNZIONE
                                : bu::BU_DATA_ASSUNZIONE_CIL);
}

// Youth-employment incentive still to be settled by the UniEmens: the refund is to be moved to
// the month after the payslip's.
void avvisoIncentivoGiovani(int mese, int anno) {
    // December rolls over: for 12/2019 the message names January 2020.
    const int meseDopo = mese == 12 ? 1 : mese + 1;
    const int annoDopo = mese == 12 ? anno + 1 : anno;
    char testo[900];
    // The accented letters are single-byte escapes. A hex escape takes in the hex digits that
    // follow it, so the blank after each one must stay. The doubled percent sign prints as one.
    std::snprintf(
        testo, sizeof testo,
        "Il dipendente risulta soggetto ad Incentivo occupazione giovani, nelle buste precedenti "
        "\xe8 presente il contributo addizionale ASpI/NASpI (1,40%%) per il quale l'Uniemens "
        "calcoler\xe0 la quota parte soggetta ad incentivo.\nPoich\xe9 l'Uniemens non \xe8 stato "
        "ancora elaborato, non sar\xe0 possibile in questa busta eseguire il rimborso del "
        "contributo addizionale ASpI/NASpI.\nIndicare come \"Mese di rimborso\" sulla scheda "
        "anagrafica il mese di %s/%d in modo da eseguire il rimborso in quella busta.",
        nomeMese(meseDopo).c_str(), annoDopo);
    fnMessaggioBusta(0, 0, 0, 12, testo);
}

// One refund of the additional NASpI contribution: the records, the payslip's month, the
// refund month and the relationship refunded, and what the steps count for the later ones.
struct RimborsoNaspi {
    // The members without a default value are filled by position in
    // sbRimborsoContributoAddizionaleNASpI, so their order must match that list. The log objects
    // are held by reference and must outlive the structure.
    LogCalcoliBinding& binding;
    PassiDetrazioni& passi;
    char* busta;
    const char* anagrafica;
    const char* supplementari;
    const char* dipc;
    int bustaMemorizzata;
    int* flagMessaggioGiovani;
    int ditta;
    char genere = ' ';
    int numero = 0;
    int anno = 0;
    int mese = 0;
    int dipendente = 0;
    int meseRimborso = 0;
    int annoRimborso = 0;
    // Running total in calculation form. Its stored counterpart is totale, and the window step
    // moves the value between the two.
    Dec r{};
    int precedente = 0;  // month of the earlier payslip of the month that carried a contribution
    char letteraPrecedente = ' ';
    // Highest counter met so far; UniEmens amounts of months with a lower one are dropped.
    int massimo = 0;
    int32_t inizio = 0;
    int rapporto = 0;
    std::string persona{};
    // True while October 2019 has been walked without finding a base or additional payslip that
    // has adjustment data. Its UniEmens amount is then added separately, and the flag is cleared
    // so that this happens once.
    bool ottobre2019 = false;
    // Last month with a contribution, numbered as in mesi(); 0 when there is none.
    int ultimo = 0;
    // Months without a payslip after the relationship's first one. Together with conBuste, the
    // window's months with a contribution, it gives the proportion applied at the end.
    int vuoti = 0;
    int conBuste = 0;
    char totale[7] = {};

    // Whether a payslip is one of the relationship refunded.
    bool appartiene(const char* b) const {
        // Both tests are needed: a person can have several employee codes, and the hire date tells
        // apart relationships held under the same code.
        return pds::intero(b, bu::BU_DIPENDENTE) == rapporto && dataAssunzione(b) == inizio;
    }
};

// The earlier base payslip of the same month: its contribution, less its exempt share, and the
// once-only warning of the youth incentive whose refund month it is.
void sbBustaPrecedenteNaspi(RimborsoNaspi& x) {
    const char* busta = x.busta;
    // Number 0 is the first base payslip of the month and has none before it; the payslip looked
    // up is the one numbered just below.
    if (x.genere != 'B' || x.numero == 0) return;
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) return;
    std::vector<char> p(static_cast<size_t>(buste.lunghezzaRecord()), '\0');
    pds::copia(p.data(), busta, bu::BU_TIPO);
    pds::copia(p.data(), busta, bu::BU_ANNO);
    pds::copia(p.data(), busta, bu::BU_DIPENDENTE);
    pds::copia(p.data(), busta, bu::BU_MESE);
    pds::setLettera(p.data(), bu::BU_GENERE, 'B');
    pds::setIntero(p.data(), bu::BU_NUMERO, x.numero - 1);
    std::vector<char> nc;
    if (buste.leggiEsatto(p) != 0) return;
    // Stored before the contribution is tested, because fnBustaDiRimborsoNaspi needs the letter
    // even when the earlier payslip carried no contribution.
    x.letteraPrecedente = pds::lettera(p.data(), bu::BU_CATEGORIA);
    if (!leggiConguaglio(p.data(), nc, 1) || pds::dec(nc.data(), ab::AB_NC_IMPORTO_1).zero())
        return;
    x.r = x.passi.piu("", x.r, "", pds::dec(nc.data(), ab::AB_NC_IMPORTO_1),
                      testoBusta(p.data(), false).c_str(), "");
    const Dec esente = pds::dec(nc.data(), ab::AB_QUOTA_ASPI);
    if (!esente.zero()) x.r = x.passi.meno("", x.r, "", esente, TESTO_QUOTA_ESENTE, "");
    x.precedente = mesi(x.anno, x.mese);
    const int tipo = fnTipoEsoneroCompleto(x.anagrafica, x.supplementari, x.dipc);
    // The warning goes out when the refund falls in this very month, the youth exemption covers
    // the payslip, and the earlier payslip shows neither an exempt share nor a refund. The
    // caller's flag keeps it from being repeated on a later call.
    if (*x.flagMessaggioGiovani == 0 && x.meseRimborso != 0 && x.annoRimborso != 0 &&
        fnEsoneroCopreBusta(x.supplementari, busta) == 1 &&
        std::find(std::begin(TIPI_GIOVANI), std::end(TIPI_GIOVANI), tipo) !=
            std::end(TIPI_GIOVANI) &&
        x.meseRimborso == x.mese && x.annoRimborso == x.anno && esente.zero() &&
        pds::dec(nc.data(), ab::AB_NC_RIMBORSO).zero()) {
        avvisoIncentivoGiovani(x.mese, x.anno);
        *x.flagMessaggioGiovani = 1;
    }
}

// Only the base payslip of the refund month refunds; a later payslip of the month only when it
// is the first of the open-ended relationship (the relationship the employee is in now).
bool fnBustaDiRimborsoNaspi(const RimborsoNaspi& x) {
    const char* anagrafica = x.anagrafica;
    const char lettera = pds::lettera(anagrafica, di::DIP_STAGIONALE) == 'S'          ? 'S'
                         : pds::lettera(anagrafica, di::DIP_TEMPO_DETERMINATO) == 'S' ? 'D'
                                                                                      : 'I';
    if (x.genere != 'B') return false;
    // For a payslip numbered above 0 whose BU_METODO_ORARIO is 0, two things are required: the
    // master record is open-ended, and the previous payslip was not. If that one already had the
    // letter I, the change of relationship happened before and this payslip does not refund.
    if (x.numero != 0 && pds::intero(x.busta, bu::BU_METODO_ORARIO) == 0 &&
        (lettera != 'I' || x.letteraPrecedente == 'I'))
        return false;
    // The number of months to refund also works as a switch: 0 means no refund even in the right
    // month.
    const int n = pds::intero(x.supplementari, da::DA_MESI_RIMBORSO_NASPI);
    return x.meseRimborso == x.mese && x.annoRimborso == x.anno && n != 0;
}

// Forward from the start: the last month that carried a contribution and the months without a
// payslip since the relationship started.
void sbMesiDalInizioNaspi(RimborsoNaspi& x, isam::ArchivioAperto& dip) {
    // The walk starts from January of the year of hire. Months before the relationship's first
    // payslip are not counted as empty, since the count begins once such a payslip has been met.
    const int annoInizio = core::dataDaNumero(x.inizio).anno;
    bool avviato = false;
    for (int y = annoInizio; y <= x.anno; ++y) {
        const std::vector<int> codici = codiciPersona(dip, y, x.persona);
        for (int m = 1; m <= (y == x.anno ? x.mese : 12); ++m) {
            if (y == 2019 && m == 10) x.ottobre2019 = true;
            // Called without a total so that the months raise the ceiling before any amount is
            // added. The window runs backwards, and without this pass it could take amounts of a
            // lower counter before meeting the highest one.
            sbSommaContributoAddizionaleUniemens(nullptr, x.ditta, x.anagrafica, m, y, &x.massimo,
                                                 nullptr);
            bool conBusta = false;
            bool fatto = false;
            for (const int codice : codici) {
                // A payslip still being worked is not in the archive yet, so its month is marked
                // as having one for the employee's code.
                if (x.bustaMemorizzata == 0 && y == x.anno && m == x.mese && codice == x.dipendente)
                    conBusta = true;
                for (const auto& b : busteMese(y, m, codice)) {
                    const char* p = b.data();
                    const char g = pds::lettera(p, bu::BU_GENERE);
                    if (generiAB(g)) {
                        std::vector<char> nc;
                        // Without adjustment data a base or additional payslip does not make the
                        // month count as having one.
                        if (!leggiConguaglio(p, nc, 1)) continue;
                        conBusta = true;
                        if (x.appartiene(p)) avviato = true;
                        if (y == 2019 && m == 10) x.ottobre2019 = false;
                        if (x.appartiene(p) && !pds::dec(nc.data(), ab::AB_NC_IMPORTO_1).zero()) {
                            x.ultimo = mesi(y, m);
                            fatto = true;
                            break;
                        }
                    } else if (x.appartiene(p) &&
                               !pds::dec(p, bu::BU_CONTRIBUTO_NASPI_CIL).zero()) {
                        x.ultimo = mesi(y, m);
                        break;
                    }
                }
                if (fatto || (conBusta && x.ultimo != 0)) break;
            }
            // Payslips in January, February and April give one empty month, March. The current
            // month is left out while its payslip is not stored.
            if (avviato && !conBusta && !(x.bustaMemorizzata == 0 && y == x.anno && m == x.mese))
                ++x.vuoti;
        }
    }
}

// The contribution of a base or additional payslip of the relationship (half of it under the
// L92 incentive of January to July 2013), less its exempt share; false when it carries none.
bool fnContributoBustaNaspi(RimborsoNaspi& x, const char* p) {
    PassiDetrazioni& passi = x.passi;
    std::vector<char> nc;
    if (!leggiConguaglio(p, nc, 1)) return false;
    const Dec contributo = pds::dec(nc.data(), ab::AB_NC_IMPORTO_1);
    if (contributo.zero()) return false;
    // Under the incentive the half is worked apart in the log's "&" field and rounded before it
    // joins the total: 21.40 adds 10.70. The exempt share that follows is taken off whole in both
    // cases.
    if (fnIsIncentivoL92Gennaio_Luglio2013(x.supplementari, p) == 1) {
        Dec meta = passi.sposta("&", contributo, testoBusta(p, false).c_str(), "");
        meta = passi.divisoIntero("&", meta, "", 2, "2", "");
        char arrotondato[7];
        valori::scrivi(arrotondato, meta);
        LogCalcoliArg d{};
        calclog::ArrotondLire_Euro_log(x.binding, LOG_ADDIZIONALE_NASPI, "&", arrotondato,
                                       fnLogArgTesto(&d, ""), 0,
                                       valoriModulo().flagValuta != 0 ? 1 : 0);
        x.r = passi.piu("", x.r, "", valori::leggi(arrotondato), testoBusta(p, true).c_str(), "");
    } else {
        x.r = passi.piu("", x.r, "", contributo, testoBusta(p, false).c_str(), "");
    }
    const Dec esente = pds::dec(nc.data(), ab::AB_QUOTA_ASPI);
    if (!esente.zero()) x.r = passi.meno("", x.r, "", esente, TESTO_QUOTA_ESENTE, "");
    // True depends on the contribution alone, so a month still counts when its exempt share
    // cancels the amount.
    return true;
}

// The window of N months back from the last one, not before 2013: each month's contributions
// of the relationship and the UniEmens amounts of the months that had a payslip.
void sbFinestraMesiNaspi(RimborsoNaspi& x, isam::ArchivioAperto& dip) {
    PassiDetrazioni& passi = x.passi;
    const int n = pds::intero(x.supplementari, da::DA_MESI_RIMBORSO_NASPI);
    if ((x.ultimo - 1) / 12 < 2013) return;
    int k = x.ultimo;
    // The window counts calendar months, so months without a payslip use it up too. From March
    // 2014 with 20 months asked for, it stops after 15, at January 2013.
    for (int i = 0; i < n && (k - 1) / 12 >= 2013; ++i, --k) {
        const int y = (k - 1) / 12;
        const int m = (k - 1) % 12 + 1;
        bool conBusta = false;
        // Read back for each month because the UniEmens step of the month before adds to the
        // stored total and not to x.r.
        x.r = valori::leggi(x.totale);
        for (const int codice : codiciPersona(dip, y, x.persona)) {
            for (const auto& b : busteMese(y, m, codice)) {
                const char* p = b.data();
                if (!x.appartiene(p)) continue;
                if (generiAB(pds::lettera(p, bu::BU_GENERE))) {
                    if (fnContributoBustaNaspi(x, p)) conBusta = true;
                } else {
                    const Dec contributo = pds::dec(p, bu::BU_CONTRIBUTO_NASPI_CIL);
                    if (contributo.zero()) continue;
                    conBusta = true;
                    x.r = passi.piu("", x.r, "", contributo, testoBusta(p, false).c_str(), "");
                    const Dec esente = pds::dec(p, bu::BU_QUOTA_ASPI_CIL);
                    if (!esente.zero())
                        x.r = passi.meno("", x.r, "", esente, TESTO_QUOTA_ESENTE, "");
                }
            }
        }
        // Stored before the UniEmens step, which adds to this field; in the opposite order the
        // month's payslip amounts would overwrite what that step added.
        valori::scrivi(x.totale, x.r);
        if (conBusta) {
            // For the payslip's own month the UniEmens amount is not added, but the month still
            // counts among those with a contribution.
            if (!(y == x.anno && m == x.mese))
                sbSommaContributoAddizionaleUniemens(&x.binding, x.ditta, x.anagrafica, m, y,
                                                     &x.massimo, x.totale);
            ++x.conBuste;
        } else if (y == 2019 && m == 10 && x.ottobre2019) {
            // October 2019 has just its UniEmens amount to give and does not raise the month
            // count.
            sbSommaContributoAddizionaleUniemens(&x.binding, x.ditta, x.anagrafica, 10, 2019,
                                                 &x.massimo, x.totale);
            x.ottobre2019 = false;
        }
    }
}

// The refund, over the months that had a payslip when some months had none, less what an
// earlier payslip of the month refunded, plus the later payslips' increments.
void sbImportoRimborsoNaspi(RimborsoNaspi& x, char* rimborso) {
    PassiDetrazioni& passi = x.passi;
    Dec importo = valori::leggi(x.totale);
    // The total is brought down in proportion: 240.00 over 12 months with 2 empty ones becomes 240
    // / 12 x 10 = 200.00. When the empty months are as many as the others or more, it becomes 0.
    // With no counted month the inner test fails, which also avoids a division by zero.
    if (x.vuoti > 0) {
        const int k = std::max(x.conBuste - x.vuoti, 0);
        if (k < x.conBuste) {
            importo = passi.divisoIntero("", importo, "", x.conBuste, "Mesi con busta", "");
            importo = passi.perIntero("", importo, "", k, "Numero mensilit\xe0", "");
        }
    }
    char giaRimborsato[7];
    // The increments are added to the refund just written and the amount already refunded comes
    // off last: 200.00 with increments of 15.00 and 50.00 already refunded leaves 165.00.
    sbImportoRimborsatoStessoMese(x.busta, giaRimborsato, x.binding);
    valori::scrivi(rimborso, importo);
    sbSommaIncrementiBusteSuccessive(x.busta, rimborso, x.binding);
    const Dec gia = valori::leggi(giaRimborsato);
    if (!gia.zero())
        valori::scrivi(rimborso, passi.meno("", valori::leggi(rimborso), "", gia,
                                            "Importo Rimborsato Stesso Mese", ""));
}

}  // namespace

// Writes the refund only when it reaches the last step. On the earlier returns the caller's amount
// stays as it was, so it must hold a sensible value before the call.
void sbRimborsoContributoAddizionaleNASpI(LogCalcoliBinding binding, char* busta,
                                          const char* anagrafica, const char* supplementari,
                                          const char* dipc, char* rimborso, int bustaMemorizzata,
                                          int* flagMessaggioGiovani, int ditta) {
    PassiDetrazioni passi(binding, LOG_ADDIZIONALE_NASPI);
    RimborsoNaspi x{binding,
                    passi,
                    busta,
                    anagrafica,
                    supplementari,
                    dipc,
                    bustaMemorizzata,
                    flagMessaggioGiovani,
                    ditta};
    x.genere = pds::lettera(busta, bu::BU_GENERE);
    x.numero = pds::intero(busta, bu::BU_NUMERO);
    x.anno = pds::intero(busta, bu::BU_ANNO);
    x.mese = pds::intero(busta, bu::BU_MESE);
    x.dipendente = pds::intero(anagrafica, di::DIP_NUMERO);
    x.meseRimborso = pds::intero(supplementari, da::DA_MESE_RIMBORSO_NASPI);
    x.annoRimborso = pds::intero(supplementari, da::DA_ANNO_RIMBORSO_NASPI);
    // Must come before the test on the refund month: it supplies the previous payslip's letter
    // that the test uses, and it can give the youth warning even when no refund follows.
    sbBustaPrecedenteNaspi(x);
    if (!fnBustaDiRimborsoNaspi(x)) return;
    // The renewal ceiling of the later payslips of the month.
    if (x.numero >= 1) fnLeggiMassimoRinnoviMese(busta, &x.massimo);

    // The relationship whose contributions are refunded.
    isam::ArchivioAperto buste("buste", 'r', 'm');
    isam::ArchivioAperto dip("dip", 'r', 'm');
    // The worker key must be selected before the two walks, which look up the person's employee
    // codes through it.
    if (!buste || !dip || dip.selezionaChiave(di::CHIAVE_LAVORATORE) != 0) return;
    fnInizioRapportoDaRimborsare(busta, anagrafica, ditta, &x.inizio, &x.rapporto);
    if (x.inizio <= 0) return;
    // A start in a year after the payslip's leaves no month to walk, so there is no refund.
    if (core::dataDaNumero(x.inizio).anno > x.anno) return;
    x.persona = chiaveTesto(anagrafica, di::DIP_CODICE_LAVORATORE);
    sbMesiDalInizioNaspi(x, dip);

    // No month with a contribution: no refund.
    if (x.ultimo == 0) return;
    // The earlier payslip of the month was already added to the total. If its month is also the
    // last with a contribution, the window will count it again, so total and log start over.
    // Otherwise the amount stays as the starting point.
    if (x.precedente == x.ultimo) {
        x.r = Dec{};
        calclog::cancella_campo_log(binding, LOG_ADDIZIONALE_NASPI);
    }
    // The window begins by reading the stored total, so the starting amount must be written there
    // first.
    valori::scrivi(x.totale, x.r);
    // October 2019 without a payslip, before the last month.
    if (x.ottobre2019 && x.ultimo < mesi(2019, 10)) {
        // Here October 2019 comes after the last month with a contribution, out of reach of a
        // window that runs backwards from that month, so its amount is added now. Clearing the
        // flag keeps it from being added again.
        sbSommaContributoAddizionaleUniemens(&binding, ditta, anagrafica, 10, 2019, &x.massimo,
                                             x.totale);
        x.ottobre2019 = false;
    }
    sbFinestraMesiNaspi(x, dip);
    sbImportoRimborsoNaspi(x, rimborso);
}

}  // namespace kal::payslip
