/*
 * Works out what one CIG or solidarity item pays, from the reference pay down to the net
 * supplement, and the accruals of the additional monthly pays that follow from it.
 * fnCaricaMassimaliCig first puts the thresholds and ceilings in the work record, the solidarity
 * fund's or the year's. fnNuovaCig_SviluppoCausale_Ricalcola2 then runs a fixed chain of steps
 * that share one SviluppoCausaleCig and write their results into the item's cigsol record.
 * sbRateiInDetrazioneCig reads that developed record, so it comes last. A non-zero
 * AB_NC_FONDO_PRIMA_SOGLIA in the work record is the switch that makes the later steps use the
 * fund's ceilings and contribution rate.
 */
#include "payslip_engine/cig/sviluppo_cig.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/calendario_lavoro.hpp"
#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/cig/giorni_assegni_cig.hpp"
#include "payslip_engine/cig/importo_cig_causale.hpp"
#include "payslip_engine/cig/retribuzione_riferimento_cig.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/causale_solidarieta.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/ev_cig_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/presenze/giorni_eventi_presenze.hpp"
#include "payslip_engine/presenze/ore_mensili_part_time.hpp"
#include "payslip_engine/regole_comuni/fondo_solidarieta_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/rapporti_lavoratore.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cigsol.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/descriptors/pag/fonsol.hpp"
#include "platform/descriptors/pag/masscig.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cs = pds::cigsol;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace dt = pds::ditte;
namespace ec = pds::evcig;
namespace fs = pds::fonsol;
namespace mc = pds::masscig;
namespace te = pds::tabe;

constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";
// The general table's record of the period (record code 54, number 1) and the solidarity
// contracts' records (record code 83).
constexpr int CODICE_TABELLA_GENERALE = 54;
constexpr int CODICE_TABELLA_SOLIDARIETA = 83;
// The contract divisor of a solidarity fund with a fixed divisor.
constexpr int DIVISORE_FISSO = 173;

// The two placeholders take the fund's code and its trimmed description, in this order. The
// accented letters are single-byte escapes, so the text must stay in that encoding.
constexpr const char* MESSAGGIO_MASSIMALI_FONDO =
    "Sebbene sia stata inserita una causale di Assegno ordinario/Assegno di solidariet\xe0 erogato "
    "dal fondo di solidariet\xe0, non sono stati compilati i massimali e/o le retribuzioni mensili "
    "di "
    "riferimento all'interno della tabella: %04d - %s.\n"
    "\n"
    "Di conseguenza saranno utilizzati gli importi presenti all'interno della tabella dati "
    "C.I.G./C.I.G.S.";

// Passes the value through a 7-byte record field, because KalArrot rounds such a field in place;
// the result is read back from the same bytes.
Dec arrotondaDecimali(Dec valore, int decimali, int precisione) {
    char x[7];
    valore.salva(x, 7);
    base::KalArrot(x, 0, decimali, 7, precisione, '*');
    return Dec::carica(x, 7);
}
Dec a2(Dec v) {
    return arrotondaDecimali(v, 2, 3);
}
Dec a5(Dec v) {
    return arrotondaDecimali(v, 5, 5);
}

// A code shorter than the prefix compares unequal: substr cuts at the end of the text and does not
// throw from position 0.
bool inizia(std::string_view codice, std::string_view prefisso) {
    return codice.substr(0, prefisso.size()) == prefisso;
}
bool solidarieta(std::string_view codice) {
    return inizia(codice, "SOLID") || codice == "SOLFIG";
}
// A solidarity item that the new-adjustment record does not treat as wage supplement.
bool solidarietaSemplice(std::string_view codice, const char* lavoro) {
    // The code is a view into a record field with no terminator of its own, so it is copied before
    // being passed as a C string.
    if (!solidarieta(codice)) return false;
    const std::string c(codice);
    return fnCausaleSolidarietaEsclusa(c.c_str(), lavoro) == 0;
}

bool leggiTabellaGenerale(char* record) {
    return labor::svc4::LeggiArchivioLire_Euro(1, 0, CODICE_TABELLA_GENERALE, ARCHIVIO_TABE, record,
                                               1) == 1;
}

// A null flag counts as inactive, so callers need not test it first.
bool flagFondoAttivo(const char* flag) {
    return flag != nullptr && (flag[0] == 'S' || flag[0] == 'T');
}

int aziendaContesto(const CalcoloBustaContext* ctx) {
    return std::atoi(ctx->codiceDittaTesto);
}

// The CIG event of the item: 1 with `evento` filled, else 0.
bool eventoCausale(int azienda, int causale, const char* busta, const char* rbuste, char* evento) {
    // Clears the full DIMENSIONE_RECORD bytes before the read, so no data of an earlier event
    // stays in the buffer; the caller's buffer must have that size.
    std::memset(evento, 0, DIMENSIONE_RECORD);
    return fnLeggiEventoCIG_AssociatoAllaCausale(azienda, causale, busta, 0, rbuste, evento) >= 1;
}

// Master flags of the 13th, 14th, 15th and 16th pay.
bool maturaMensilita(const char* anagrafica, int k) {
    // The order is the index k used by sbRateiInDetrazioneCig for the repeated fields
    // AB_DETRAZIONE_RATEI and AB_NC_DEDUZIONI: 0 is the 13th pay, 3 the 16th. Reordering the table
    // would credit the accrual to another pay.
    static const pds::Campo* const flag[] = {&di::DIP_TREDICESIMA, &di::DIP_QUATTORDICESIMA,
                                             &di::DIP_QUINDICESIMA, &di::DIP_SEDICESIMA};
    return pds::lettera(anagrafica, *flag[k]) == 'S';
}

}  // namespace

// The item code without its trailing spaces and NULs. The result points into the cigsol record and
// is valid only while that record lives and the field is unchanged; a blank field gives an empty
// view.
std::string_view codiceCigsol(const char* cigsol) {
    std::string_view p = pds::testo(cigsol, cs::CS_PERSONALIZZAZIONE);
    while (!p.empty() && (p.back() == ' ' || p.back() == '\0'))
        p.remove_suffix(1);
    return p;
}

// The solidarity fund's table of the company and the payslip's INPS position: the reader's answer.
int leggiFondo(int azienda, const char* ditta, const char* busta, char* record) {
    // Callers tell three answers apart: negative stops them, zero means no fund, positive means
    // the record is filled. Clearing the buffer first makes the fund code read as zero when
    // nothing is filled in.
    std::memset(record, 0, DIMENSIONE_RECORD);
    return fnLeggiTabellaFondoSolidarieta(azienda, pds::intero(ditta, dt::DT_FONDO_SOLIDARIETA),
                                          pds::intero(busta, bu::BU_POSIZIONE_INPS), record);
}

// Copies the year's ceilings when `tabella` is set and the fund's when `fondo` is set, as raw
// 7-byte fields, then derives the lower bounds of the upper bands in the destination. With both
// flags 0 nothing is copied and only the bounds are derived, so source and destination may then be
// the same record.
void sbCopiaMassimaliCig(char* destinazione, const char* sorgente, int tabella, int fondo) {
    auto copia = [&](const pds::Campo& c) {
        std::memcpy(pds::posto(destinazione, c), pds::posto(sorgente, c), 7);
    };
    if (tabella != 0) {
        copia(ab::AB_NC_SOGLIA_MASSIMALE_CIG);
        copia(ab::AB_NC_MASSIMALE_CIG_INFERIORE);
        copia(ab::AB_NC_CONTRIBUTO_2);
        copia(ab::AB_NC_MASSIMALE_EDILE_INFERIORE);
        copia(ab::AB_NC_MASSIMALE_EDILE_SUPERIORE);
    }
    if (fondo != 0) {
        copia(ab::AB_NC_FONDO_PRIMA_SOGLIA);
        copia(ab::AB_NC_FONDO_SECONDA_SOGLIA);
        copia(ab::AB_NC_FONDO_MASSIMALE_1);
        copia(ab::AB_NC_FONDO_MASSIMALE_2);
        copia(ab::AB_NC_FONDO_MASSIMALE_3);
    }
    // One cent. The band above a threshold starts a cent after it: a first threshold of 2000.00
    // gives 2000.01. A zero threshold leaves its bound field untouched.
    const Dec cent = Dec::daScalato(Dec::SCALA / 100);
    const Dec prima = dec(destinazione, ab::AB_NC_FONDO_PRIMA_SOGLIA);
    const Dec seconda = dec(destinazione, ab::AB_NC_FONDO_SECONDA_SOGLIA);
    if (!prima.zero()) setDec(destinazione, ab::AB_NC_FONDO_PRIMA_SOGLIA_OLTRE, prima + cent);
    if (!seconda.zero()) setDec(destinazione, ab::AB_NC_FONDO_SECONDA_SOGLIA_OLTRE, seconda + cent);
}

// Loads the ceilings sbMassimaleSviluppo will choose from. 1 when a set was loaded; 0 when the
// year's record or the fund cannot be read, in which case the reset at the start has already been
// done and the earlier ceilings are not restored.
int fnCaricaMassimaliCig(CalcoloBustaContext* ctx, char* lavoro, const char* flagFondo,
                         const char* flagMassimaleUnico) {
    // 1.
    sbAzzeraMassimaliCig(ctx, lavoro);
    const char* busta = ctx->recordBusta;
    std::vector<char> massimali(DIMENSIONE_RECORD, '\0');
    // The year's record is required even when the fund's own ceilings end up being used.
    if (fnLeggiMassimaliCig(pds::intero(busta, bu::BU_ANNO), flagMassimaleUnico, massimali.data()) <
        1)
        return 0;
    std::vector<char> fondo(DIMENSIONE_RECORD, '\0');
    const int letto = leggiFondo(aziendaContesto(ctx), ctx->recordDitta, busta, fondo.data());
    if (letto < 0) return 0;
    // A record with code 0 counts as no fund, the same test as in fnTabelleCig.
    const bool conFondo = letto > 0 && pds::intero(fondo.data(), fs::FS_CODICE) != 0;
    // 2. The fund's own thresholds and ceilings.
    if (flagFondoAttivo(flagFondo) && conFondo && !dec(fondo.data(), fs::FS_PRIMA_SOGLIA).zero()) {
        // The first threshold decides for the whole set: once it is non-zero, all five values are
        // taken from the fund, zeros included.
        const std::pair<const pds::Campo*, const pds::Campo*> coppie[] = {
            {&fs::FS_PRIMA_SOGLIA, &ab::AB_NC_FONDO_PRIMA_SOGLIA},
            {&fs::FS_SECONDA_SOGLIA, &ab::AB_NC_FONDO_SECONDA_SOGLIA},
            {&fs::FS_MASSIMALE_1, &ab::AB_NC_FONDO_MASSIMALE_1},
            {&fs::FS_MASSIMALE_2, &ab::AB_NC_FONDO_MASSIMALE_2},
            {&fs::FS_MASSIMALE_3, &ab::AB_NC_FONDO_MASSIMALE_3}};
        // Inside this loop `da` is the source field of the pair and hides the namespace alias of
        // the same name.
        for (const auto& [da, a] : coppie)
            setDec(lavoro, *a, dec(fondo.data(), *da));
        // Called on a single record with both flags 0, just to derive the two bounds one cent
        // above the thresholds.
        sbCopiaMassimaliCig(lavoro, lavoro, 0, 0);
        return 1;
    }
    // 3. A fund without its ceilings: told once per calculation.
    IntegrazioneSalarialeContesto& stato = ctx->integrazioneSalariale;
    // A fund with a first threshold has already returned above, so an active flag here means the
    // thresholds are missing. The calculation goes on with the year's ceilings; the mark in the
    // context stops the message from coming back for the next item.
    if (conFondo && flagFondoAttivo(flagFondo) && stato.messaggioMassimaliFatto == 0) {
        std::string descrizione(pds::testo(fondo.data(), fs::FS_DESCRIZIONE));
        while (!descrizione.empty() && (descrizione.back() == ' ' || descrizione.back() == '\0'))
            descrizione.pop_back();
        char testo[1024];
        std::snprintf(testo, sizeof testo, MESSAGGIO_MASSIMALI_FONDO,
                      pds::intero(fondo.data(), fs::FS_CODICE), descrizione.c_str());
        fnMessaggioBusta(0, 0, 0, 12, testo);
        stato.messaggioMassimaliFatto = 1;
    }
    // 4. The year's CIG ceilings.
    setDec(lavoro, ab::AB_NC_SOGLIA_MASSIMALE_CIG,
           dec(massimali.data(), mc::MC_SOGLIA_RETRIBUZIONE));
    setDec(lavoro, ab::AB_NC_MASSIMALE_CIG_INFERIORE,
           dec(massimali.data(), mc::MC_MASSIMALE_INFERIORE));
    // In spite of its name, AB_NC_CONTRIBUTO_2 holds the upper CIG ceiling; sbMassimaleSviluppo
    // reads it as such.
    setDec(lavoro, ab::AB_NC_CONTRIBUTO_2, dec(massimali.data(), mc::MC_MASSIMALE_SUPERIORE));
    setDec(lavoro, ab::AB_NC_MASSIMALE_EDILE_INFERIORE,
           dec(massimali.data(), mc::MC_MASSIMALE_INFERIORE_STAGIONALE));
    setDec(lavoro, ab::AB_NC_MASSIMALE_EDILE_SUPERIORE,
           dec(massimali.data(), mc::MC_MASSIMALE_SUPERIORE_STAGIONALE));
    return 1;
}

namespace {

// One development of a CIG or solidarity item's record: the records it reads, the figures of
// the month and what each step leaves for the later ones.
struct SviluppoCausaleCig {
    // The first eleven members are initialised by position in
    // fnNuovaCig_SviluppoCausale_Ricalcola2, so their order must match the list there. Members
    // with a default initialiser are filled by the steps.
    int azienda;
    const char* anagrafica;
    const char* busta;
    const char* lavoro;
    const char* rbuste;
    char* cigsol;
    // Values entered by hand, each a 7-byte decimal field, or null when there is none.
    const char* retribuzioneManuale;
    const char* divisoreManuale;
    int importoFisso;
    int mese;
    int anno;
    std::vector<char> ditta = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> supplementari = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> generale = std::vector<char>(DIMENSIONE_RECORD, '\0');
    std::vector<char> fondo = std::vector<char>(DIMENSIONE_RECORD, '\0');
    // Points into `cigsol`; it stays valid because no step writes the code's field.
    std::string_view codice{};
    bool speciale = false;
    bool conFondo = false;
    bool divisoreFisso = false;
    bool manuale = false;
    Dec mensilita{};
    Dec giorniMese{};
    Dec giorniRapporto{};
    Dec quotaAnnua{};
    Dec retribuzione{};
    Dec percentualePt{};
    Dec pieno{};
    Dec mensilitaMese{};
    bool solSemplice = false;
    Dec divisoreUsato{};
    Dec percentuale{};

    // The month's days over the days of employment (1 when a count is missing).
    Dec proporzioneGiorni(Dec v) const {
        // Only a zero giorniRapporto returns the value unchanged; a zero giorniMese gives zero.
        // Otherwise a part-month value is scaled up to the full period: 1000 with 30 period days
        // and 15 worked gives 1000 x 30 / 15 = 2000.
        return giorniRapporto.zero() ? v : dividi(v * giorniMese, giorniRapporto);
    }
};

// The company and the employee's supplementary data of the master's year: false when one is
// missing.
bool fnDittaESupplementariCig(SviluppoCausaleCig& x) {
    if (fnLeggiArchivioBaseAzienda(x.azienda, x.ditta.data(), "pag", "ditte", 0) != 0)
        return false;
    isam::ArchivioAperto dipa("dipa", 'r', 'm');
    if (!dipa) return false;
    // One buffer serves twice: it carries the key into the read and the whole record out of it,
    // hence the archive's full record length.
    std::vector<char> chiave(static_cast<std::size_t>(dipa.lunghezzaRecord()), '\0');
    pds::setLettera(chiave.data(), da::DA_TIPO, 'A');
    pds::setIntero(chiave.data(), da::DA_NUMERO, pds::intero(x.anagrafica, di::DIP_NUMERO));
    pds::setIntero(chiave.data(), da::DA_ANNO, pds::intero(x.anagrafica, di::DIP_ANNO));
    if (dipa.leggiEsatto(chiave) != 0) return false;
    // The copy is bounded by both sizes, as the archive's record length is known only at run time.
    std::memcpy(x.supplementari.data(), chiave.data(),
                std::min<std::size_t>(chiave.size(), DIMENSIONE_RECORD));
    return true;
}

// An extraordinary item whose event pays contribution type 57 is a special one.
void sbCausaleSpecialeCig(SviluppoCausaleCig& x) {
    // Set before the early return, since the later steps need the code for the other items too.
    x.codice = codiceCigsol(x.cigsol);
    const int causale = pds::intero(x.cigsol, cs::CS_CAUSALE);
    if (x.codice != "CIGST" && x.codice != "CGSFI") return;
    std::vector<char> evento(DIMENSIONE_RECORD, '\0');
    // An event that is not found leaves the item ordinary. A special item gets no ceiling, the 70
    // % rate, and a net supplement equal to the gross one.
    x.speciale = eventoCausale(x.azienda, causale, x.busta, x.rbuste, evento.data()) &&
                 pds::testo(evento.data(), ec::EC_TIPO_CONTRIBUZIONE) == "57";
}

// The general table and the company's solidarity fund: false when one cannot be read.
bool fnTabelleCig(SviluppoCausaleCig& x) {
    if (!leggiTabellaGenerale(x.generale.data())) return false;
    // No fund is a normal case and the development goes on with conFondo false; only a negative
    // answer stops it.
    const int lettoFondo = leggiFondo(x.azienda, x.ditta.data(), x.busta, x.fondo.data());
    if (lettoFondo < 0) return false;
    x.conFondo = lettoFondo > 0 && pds::intero(x.fondo.data(), fs::FS_CODICE) != 0;
    return true;
}

// The figures of the month: the fixed divisor, the hand-set mark, the month pays, the days and
// the yearly amount taken off in twelfths.
void sbDatiDelMeseCig(SviluppoCausaleCig& x) {
    const char* cigsol = x.cigsol;
    // The fixed-divisor mark is carried by the field CS_TREDICI_MENSILITA.
    x.divisoreFisso = pds::lettera(cigsol, cs::CS_TREDICI_MENSILITA) == 'S';
    // Read before sbRetribuzioneRiferimentoSviluppo can set the mark, so within one run it tells
    // whether the record was already hand-set when the run began.
    x.manuale = pds::lettera(cigsol, cs::CS_MANUALE) == 'X';
    x.mensilita = dec(x.lavoro, ab::AB_NC_MENSILITA);
    x.giorniMese = Dec::daIntero(pds::intero(cigsol, cs::CS_GIORNI_PERIODO));
    x.giorniRapporto = Dec::daIntero(pds::intero(cigsol, cs::CS_GIORNI_LAVORATI));
    // A yearly amount spread over twelve months, for example 240 / 12 = 20, which the later steps
    // take off the monthly pay; zero unless the supplementary data carry the mark.
    x.quotaAnnua = pds::lettera(x.supplementari.data(), da::DA_SENZA_SCATTI_QUATTORDICESIMA) == 'S'
                       ? dividi(dec(x.anagrafica, di::DIP_IMPORTO_SCATTI), Dec::daIntero(12))
                       : Dec{};
}

// The reference pay: the one set by hand, or the notional pay unless the record was set by hand.
void sbRetribuzioneRiferimentoSviluppo(SviluppoCausaleCig& x) {
    char* cigsol = x.cigsol;
    // A pay given by hand also marks the record, so that a later development called without it
    // keeps the stored pay. The computed pay is still written beside it in that later run, for
    // comparison, and replaces the used one only on an unmarked record.
    if (x.retribuzioneManuale != nullptr) {
        std::memcpy(pds::posto(cigsol, cs::CS_RETRIBUZIONE), x.retribuzioneManuale, 7);
        pds::setLettera(cigsol, cs::CS_MANUALE, 'X');
    } else {
        setDec(cigsol, cs::CS_RETRIBUZIONE_CALCOLATA,
               dec(x.lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA));
        if (!x.manuale)
            setDec(cigsol, cs::CS_RETRIBUZIONE, dec(x.lavoro, ab::AB_NC_RETRIBUZIONE_TEORICA));
    }
    x.retribuzione = dec(cigsol, cs::CS_RETRIBUZIONE);
}

// The full-time pay of a fixed amount over the part-time percentage, and the pay re-proportioned
// to the month's days of employment.
void sbRetribuzioneTempoPienoCig(SviluppoCausaleCig& x) {
    char* cigsol = x.cigsol;
    // The work record's part-time type goes first and the master's applies only when that is
    // blank; types V and M take the second percentage.
    char tipoPartTime = pds::lettera(x.lavoro, ab::AB_TIPO_PART_TIME);
    if (tipoPartTime == ' ' || tipoPartTime == '\0')
        tipoPartTime = pds::lettera(x.anagrafica, di::DIP_TIPO_ORARIO);
    x.percentualePt = (tipoPartTime == 'V' || tipoPartTime == 'M')
                          ? dec(x.lavoro, ab::AB_NC_SECONDA_PERCENTUALE)
                          : dec(x.lavoro, ab::AB_NC_PERCENTUALE_PART_TIME);
    x.pieno = x.retribuzione;
    // A fixed amount is a part-time pay, so it is brought to full time: 800 at 50 % gives 800 x
    // 100 / 50 = 1600. With the fixed divisor it stays as it is, because sbPagaOrariaSviluppo
    // reduces the hours instead.
    if (x.importoFisso != 0 && !x.divisoreFisso)
        x.pieno = arrotonda(dividi(x.retribuzione * cento(), x.percentualePt), 0);
    setDec(cigsol, cs::CS_RETRIBUZIONE_TEMPO_PIENO, x.pieno);
    // The monthly pay with its share of the additional pays: 1200 with 13 monthly pays gives 1200
    // x 13 / 12 = 1300.
    x.mensilitaMese = dividi(x.pieno * x.mensilita, Dec::daIntero(12));
    if (x.divisoreFisso)
        setDec(cigsol, cs::CS_RETRIBUZIONE_RIPROPORZIONATA, x.pieno);
    else
        setDec(cigsol, cs::CS_RETRIBUZIONE_RIPROPORZIONATA,
               arrotonda(x.proporzioneGiorni(x.mensilitaMese - x.quotaAnnua), 0));
}

// The monthly ceiling: the event's, or by the re-proportioned pay against the fund's thresholds
// or the year's CIG threshold, the building workers' for a seasonal item; none for a special
// item and a plain solidarity one.
void sbMassimaleSviluppo(SviluppoCausaleCig& x) {
    char* cigsol = x.cigsol;
    const char* lavoro = x.lavoro;
    const std::string_view codice = x.codice;
    // Cleared first, so that the items leaving early do not keep the ceiling of an earlier
    // development.
    setDec(cigsol, cs::CS_MASSIMALE, Dec{});
    // Set here for the hourly pay, the rate and the supplement, which all read it; this step must
    // run before them.
    x.solSemplice = solidarietaSemplice(codice, lavoro);
    if (x.speciale || x.solSemplice) return;
    Dec massimale;
    if (!dec(cigsol, cs::CS_MASSIMALE_EVENTO).zero()) {
        massimale = dec(cigsol, cs::CS_MASSIMALE_EVENTO);
    } else {
        // The figure compared with the thresholds still includes quotaAnnua, unlike the
        // re-proportioned pay stored in the record.
        const Dec soglia = arrotonda(x.proporzioneGiorni(x.mensilitaMese), 0);
        // A solidarity item that gets this far is one fnCausaleSolidarietaEsclusa answered
        // non-zero for, so it follows the general ceilings.
        const bool generali = tra(codice, {"CIGOR", "CIGST", "CIGDE", "CIGFI", "CGSFI", "CGDFI"}) ||
                              solidarieta(codice);
        if (generali) {
            if (!dec(lavoro, ab::AB_NC_FONDO_PRIMA_SOGLIA).zero()) {
                // The fund's thresholds belong to the band below them. With thresholds 2000 and
                // 3000, a pay of 2000 takes the first ceiling, 3000 the second and 3000.01 the
                // third.
                if (soglia <= dec(lavoro, ab::AB_NC_FONDO_PRIMA_SOGLIA))
                    massimale = dec(lavoro, ab::AB_NC_FONDO_MASSIMALE_1);
                else if (soglia <= dec(lavoro, ab::AB_NC_FONDO_SECONDA_SOGLIA))
                    massimale = dec(lavoro, ab::AB_NC_FONDO_MASSIMALE_2);
                else
                    massimale = dec(lavoro, ab::AB_NC_FONDO_MASSIMALE_3);
            } else {
                // Here the comparison is strict: a pay exactly equal to the threshold takes the
                // upper ceiling.
                massimale = soglia < dec(lavoro, ab::AB_NC_SOGLIA_MASSIMALE_CIG)
                                ? dec(lavoro, ab::AB_NC_MASSIMALE_CIG_INFERIORE)
                                : dec(lavoro, ab::AB_NC_CONTRIBUTO_2);
            }
        } else if (codice == "CIGOS" || codice == "CIGSS") {
            massimale = soglia < dec(lavoro, ab::AB_NC_SOGLIA_MASSIMALE_CIG)
                            ? dec(lavoro, ab::AB_NC_MASSIMALE_EDILE_INFERIORE)
                            : dec(lavoro, ab::AB_NC_MASSIMALE_EDILE_SUPERIORE);
        }
    }
    setDec(cigsol, cs::CS_MASSIMALE, massimale);
}

// The divisor: the fixed one, the contract's hours over six days times the month's days but
// Sundays for days outside the employment or a later payslip on hours, or the month's hours
// re-proportioned; the one set by hand wins.
void sbDivisoreSviluppo(SviluppoCausaleCig& x) {
    // Computes the divisor that turns the monthly ceiling into an hourly one. The computed value
    // is always stored in CS_DIVISORE_CALCOLATO, next to the one in use, so a hand-set divisor
    // does not hide it.
    char* cigsol = x.cigsol;
    const char* lavoro = x.lavoro;
    const char* busta = x.busta;
    Dec divisore;
    if (x.divisoreFisso) {
        divisore = Dec::daIntero(DIVISORE_FISSO);
    } else if (pds::intero(lavoro, ab::AB_NC_GIORNI_FUORI_RAPPORTO) != 0 ||
               ((pds::intero(busta, bu::BU_METODO_ORARIO) == 1 ||
                 pds::intero(busta, bu::BU_METODO_ORARIO) == 2) &&
                pds::intero(busta, bu::BU_NUMERO) != 0)) {
        // Counts the month's days except Sundays, matching the six-day week the contract hours are
        // divided by: 40 hours and a 30-day month with four Sundays give 40 / 6 x 26 = 173.33.
        int nonDomeniche = 0;
        for (int g = 1; g <= core::giorniNelMese(x.anno, x.mese); ++g)
            if (core::giornoSettimana(core::numeroGiorno(x.anno, x.mese, g)) != 7) ++nonDomeniche;
        divisore = dividi(dec(lavoro, ab::AB_NC_ORE_CONTRATTO), Dec::daIntero(6)) *
                   Dec::daIntero(nonDomeniche);
    } else {
        // The month's hours are scaled up for a part-month employment and, for a fixed amount, to
        // full time, in line with the full-time pay: 80 hours at 50 % become 160.
        divisore = x.proporzioneGiorni(dec(lavoro, ab::AB_NC_ORE));
        if (x.importoFisso != 0) divisore = dividi(divisore * cento(), x.percentualePt);
    }
    divisore = a2(divisore);
    setDec(cigsol, cs::CS_DIVISORE_CALCOLATO, divisore);
    // A divisor passed by hand wins; a record already marked keeps its stored divisor; otherwise
    // the computed one is used. A pay set by hand in this same run does not count as a mark here,
    // because `manuale` was read earlier.
    if (x.divisoreManuale != nullptr)
        std::memcpy(pds::posto(cigsol, cs::CS_DIVISORE), x.divisoreManuale, 7);
    else if (!x.manuale)
        setDec(cigsol, cs::CS_DIVISORE, divisore);
    x.divisoreUsato = x.divisoreManuale != nullptr ? Dec::carica(x.divisoreManuale, 7)
                                                   : dec(cigsol, cs::CS_DIVISORE);
}

// The hourly ceiling, and the hourly pay: over the fixed divisor, over the daily divisor for a
// monthly pay of a whole month, else the reference pay's month over the month's hours.
void sbPagaOrariaSviluppo(SviluppoCausaleCig& x) {
    char* cigsol = x.cigsol;
    const char* lavoro = x.lavoro;
    const Dec dodici = Dec::daIntero(12);
    // A plain solidarity item has no ceiling, so its hourly ceiling is reset to zero and stays
    // there.
    setDec(cigsol, cs::CS_MASSIMALE_ORARIO, Dec{});
    if (!x.solSemplice)
        setDec(cigsol, cs::CS_MASSIMALE_ORARIO,
               a5(dividi(dec(cigsol, cs::CS_MASSIMALE), x.divisoreUsato)));
    Dec paga;
    if (x.divisoreFisso) {
        const Dec ore = Dec::daIntero(DIVISORE_FISSO);
        // For a fixed amount `pieno` is still the part-time pay, so the hours are reduced to
        // match: at 50 %, 865 / 86.5 gives 10, the same as 1730 / 173 for a full-time pay.
        const Dec orePartTime = dividi(ore * dec(lavoro, ab::AB_NC_PERCENTUALE_PART_TIME), cento());
        paga = x.importoFisso != 0 ? dividi(x.pieno, orePartTime) : dividi(x.pieno, ore);
    } else if (pds::lettera(lavoro, ab::AB_NC_TIPO_RETRIBUZIONE) == 'M' &&
               x.giorniRapporto == x.giorniMese) {
        // Full-time pay over the contract's divisor, allowed only when the period days and the
        // worked days coincide; a part month goes by the hours below.
        paga = dividi(dividi(x.pieno * x.mensilita, dodici) - x.quotaAnnua,
                      dec(lavoro, ab::AB_NC_DIVISORE_GIORNALIERO));
    } else {
        // Uses the pay as it stands, not the full-time one, since AB_NC_ORE are the employee's own
        // hours. Only this branch takes the divisor passed by hand into the hourly pay; in the
        // other two it affects the hourly ceiling alone.
        const Dec base = dividi(x.retribuzione * x.mensilita, dodici) - x.quotaAnnua;
        paga = dividi(base, x.divisoreManuale != nullptr ? Dec::carica(x.divisoreManuale, 7)
                                                         : dec(lavoro, ab::AB_NC_ORE));
    }
    setDec(cigsol, cs::CS_PAGA_ORARIA, a5(paga));
}

// The integration rate: 80 %, 70 % for a special item, a solidarity item's rate from its fund's
// contract table, less the reduced rate when the payslip asks.
void sbPercentualeIntegrazioneSviluppo(SviluppoCausaleCig& x) {
    const char* rbuste = x.rbuste;
    // Built from the scaled integer, so 0.8 is exact. It also remains the rate of a solidarity
    // item without a contract table, with an unreadable one, or with a zero rate in it.
    x.percentuale = Dec::daScalato(Dec::SCALA * 8 / 10);
    if (x.speciale) {
        x.percentuale = Dec::daScalato(Dec::SCALA * 7 / 10);
    } else if (solidarieta(x.codice) && rbuste != nullptr &&
               pds::intero(rbuste, pds::rbuste::RB_TABELLA_FONDO) != 0) {
        std::vector<char> contratto(DIMENSIONE_RECORD, '\0');
        if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(rbuste, pds::rbuste::RB_TABELLA_FONDO),
                                                0, CODICE_TABELLA_SOLIDARIETA, ARCHIVIO_TABE,
                                                contratto.data(), 1) == 1) {
            // Plain solidarity items and those treated as wage supplement have separate rates in
            // the same contract record.
            const Dec aliquota =
                dec(contratto.data(),
                    x.solSemplice ? te::TE_ALIQUOTA_SOLIDARIETA : te::TE_ALIQUOTA_SOLIDARIETA_CIG);
            if (!aliquota.zero()) {
                Dec a = aliquota;
                // The reduction is in percentage points and comes off before the conversion to a
                // fraction: 70 less 10 gives 0.60.
                if (pds::lettera(x.lavoro, ab::AB_NC_RIDUCI_ALIQUOTA_FONDO) == 'S')
                    a -= dec(contratto.data(), te::TE_ALIQUOTA_RIDOTTA);
                x.percentuale = dividi(a, cento());
            }
        }
    }
    setDec(x.cigsol, cs::CS_PERCENTUALE_INTEGRAZIONE, x.percentuale);
}

// The hourly supplement within the hourly ceiling, the gross supplement of the hours, and the
// net one less the integration contribution (the fund's or the general table's), within the
// ceiling on a fixed divisor.
void sbIntegrazioneSviluppo(SviluppoCausaleCig& x) {
    char* cigsol = x.cigsol;
    // Example: hourly pay 10 at 0.8 gives 8; an hourly ceiling of 7.50 brings it to 7.50; 40 hours
    // make 300 gross; a contribution rate of 5 % leaves 285 net.
    Dec oraria = a5(dec(cigsol, cs::CS_PAGA_ORARIA) * x.percentuale);
    // Special and plain solidarity items are left out because their hourly ceiling is zero by
    // design, and capping would wipe out the supplement.
    if (!x.speciale && !x.solSemplice && oraria > dec(cigsol, cs::CS_MASSIMALE_ORARIO))
        oraria = dec(cigsol, cs::CS_MASSIMALE_ORARIO);
    setDec(cigsol, cs::CS_INTEGRAZIONE_ORARIA, oraria);
    const Dec lorda = a5(oraria * dec(cigsol, cs::CS_ORE));
    setDec(cigsol, cs::CS_INTEGRAZIONE_LORDA, lorda);
    Dec netta = lorda;
    if (!x.speciale) {
        // The fund's rate applies only when its thresholds were loaded in the work record, so that
        // ceiling and contribution come from the same source; otherwise the general table's rate
        // is used.
        const Dec aliquota = x.conFondo && !dec(x.lavoro, ab::AB_NC_FONDO_PRIMA_SOGLIA).zero()
                                 ? dec(x.fondo.data(), fs::FS_ALIQUOTA_INTEGRAZIONE)
                                 : dec(x.generale.data(), te::TE_6_ALIQUOTA_INTEGRAZIONE);
        netta = arrotonda(lorda - dividi(lorda * aliquota, cento()), 0);
        // With the fixed divisor the hourly cap does not bound the month, as the hours may exceed
        // 173; the net amount is therefore held to the monthly ceiling too.
        if (x.divisoreFisso && netta > dec(cigsol, cs::CS_MASSIMALE))
            netta = dec(cigsol, cs::CS_MASSIMALE);
    }
    setDec(cigsol, cs::CS_INTEGRAZIONE_NETTA, netta);
}

}  // namespace

// Develops the item's record in place. The caller must already have filled the hours, the day
// counts and any event ceiling in `cigsol`, and the ceilings, hours and notional pay in `lavoro`.
// The answer is 0 on every path; the results are in `cigsol`.
int fnNuovaCig_SviluppoCausale_Ricalcola2(int azienda, const char* anagrafica, const char* busta,
                                          const char* lavoro, const char* rbuste, char* cigsol,
                                          const char* retribuzioneManuale,
                                          const char* divisoreManuale, int importoFisso, int mese,
                                          int anno) {
    SviluppoCausaleCig x{azienda,
                         anagrafica,
                         busta,
                         lavoro,
                         rbuste,
                         cigsol,
                         retribuzioneManuale,
                         divisoreManuale,
                         importoFisso,
                         mese,
                         anno};
    // This read and the one two lines below come before the first write to `cigsol`, so when
    // either fails the record stays as it was.
    if (!fnDittaESupplementariCig(x)) return 0;
    sbCausaleSpecialeCig(x);
    if (!fnTabelleCig(x)) return 0;
    // The order from here on is binding: the day counts feed the pay, the pay chooses the ceiling,
    // the ceiling and divisor give the hourly ceiling, and the supplement needs hourly pay, rate
    // and hourly ceiling together.
    sbDatiDelMeseCig(x);
    sbRetribuzioneRiferimentoSviluppo(x);
    sbRetribuzioneTempoPienoCig(x);
    sbMassimaleSviluppo(x);
    sbDivisoreSviluppo(x);
    sbPagaOrariaSviluppo(x);
    sbPercentualeIntegrazioneSviluppo(x);
    sbIntegrazioneSviluppo(x);
    return 0;
}

// Works on a cigsol record already developed, from which it takes the hourly supplement, rate, pay
// and hours. The accrual is added to what the fields hold, so a second call for the same item
// would count it twice.
void sbRateiInDetrazioneCig(CalcoloBustaContext* ctx, const char* anagrafica, const char*,
                            const char* cigsol, const char* tabellaGenerale, char* lavoro,
                            char* altriDati, int) {
    bool qualcuna = false;
    for (int k = 0; k < 4; ++k)
        qualcuna = qualcuna || maturaMensilita(anagrafica, k);
    if (!qualcuna) return;
    // An hourly supplement equal to its ceiling is taken as capped and leaves no room for an
    // accrual. Solidarity items go on even when the two are equal.
    const std::string_view codice = codiceCigsol(cigsol);
    // 1. The ceiling applied: the supplement carries no accrual.
    if (dec(cigsol, cs::CS_INTEGRAZIONE_ORARIA) == dec(cigsol, cs::CS_MASSIMALE_ORARIO) &&
        !solidarieta(codice))
        return;
    // 2. The accrual, computed once.
    const Dec mensilita = dec(lavoro, ab::AB_NC_MENSILITA);
    // The additional pays beyond twelve: 14 monthly pays give 2. The quota below divides by this
    // number, so the test on it must come first.
    const Dec aggiuntive = mensilita - Dec::daIntero(12);
    // Twelve monthly pays leave no additional pay to carry (a MAGMEN employee): no accrual.
    if (aggiuntive <= Dec{}) return;
    // Pay and divisor must be chosen as a pair, on the same condition as the hourly pay of the
    // development: full-time pay with the contract's divisor for a whole month, actual pay with
    // actual hours otherwise.
    const bool intero =
        pds::lettera(lavoro, ab::AB_NC_TIPO_RETRIBUZIONE) == 'M' &&
        pds::intero(cigsol, cs::CS_GIORNI_LAVORATI) == pds::intero(cigsol, cs::CS_GIORNI_PERIODO);
    const Dec p =
        intero ? dec(cigsol, cs::CS_RETRIBUZIONE_TEMPO_PIENO) : dec(cigsol, cs::CS_RETRIBUZIONE);
    const Dec d = intero ? dec(lavoro, ab::AB_NC_DIVISORE_GIORNALIERO) : dec(lavoro, ab::AB_NC_ORE);
    // The hourly accrual of one additional pay. With a pay of 1600, 14 monthly pays and a divisor
    // of 160: 1600 x 14 / 12 - 1600 = 266.67, over 2 pays 133.33, over 160 hours 0.8333.
    const Dec quota = dividi(dividi(dividi(p * mensilita, Dec::daIntero(12)) - p, aggiuntive), d);
    // Continuing the example at a rate of 0.8 for 40 hours: 0.8333 x 0.8 x 40 = 26.67.
    const Dec piena =
        quota * dec(cigsol, cs::CS_PERCENTUALE_INTEGRAZIONE) * dec(cigsol, cs::CS_ORE);
    // The share left after the general table's contribution: with a rate of 5 it is 0.95, and
    // 26.67 becomes 25.33.
    const Dec lordizzazione =
        Dec::daIntero(1) -
        dividi(dec(tabellaGenerale, pds::tabe::TE_6_ALIQUOTA_INTEGRAZIONE), cento());
    const Dec rateo = arrotonda(piena * lordizzazione, 0);
    // 4. Added to the accruals in deduction of each pay the employee accrues and to their CIG
    // share.
    for (int k = 0; k < 4; ++k) {
        if (!maturaMensilita(anagrafica, k)) continue;
        // `altriDati` may be null; the accrual then goes to the work record alone.
        if (altriDati != nullptr)
            pds::setDec(altriDati, ab::AB_DETRAZIONE_RATEI,
                        pds::dec(altriDati, ab::AB_DETRAZIONE_RATEI, k) + rateo, k);
        pds::setDec(lavoro, ab::AB_NC_DEDUZIONI, pds::dec(lavoro, ab::AB_NC_DEDUZIONI, k) + rateo,
                    k);
    }
    (void)ctx;
}

}  // namespace kal::payslip
