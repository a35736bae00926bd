#include "filing_desk/file/regole_famiglie.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>

#include "filing_desk/file/valori_uniemens.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

namespace {

using F = FormatoFamiglia;
using V = VuotoFamiglia;

// One agricultural pay row of the month (exdmag, working record 27).
constexpr RegolaFamiglia regoleAgricole[] = {
    {"ZonaTariffaria", "DMAGR_ZONAT", F::DueCifre},
    {"TipoContratto"},
    {"CodiceContratto", "DMAGR_TIPCONTRC"},
    // The declarations of the contract: de minimis only when made, mobility only when made and
    // before April 2019, the hiring of a second or third level apprentice as the row holds it.
    {"DichDeMinimis", "DMAGR_DEMINIMIS", F::SoloSi},
    {"DichMobilita", "DMAGR_MOBILITA", F::SoloSi, V::Escluso, {}, {}, {}, true},
    {"DichApprLiv23", "DMAGR_APP2E3LIV"},
    {"TipoRetribuzione"},
    {"CodiceRetribuzione", "EXD_LETTERA"},
    {"TipoRetribParticolare", "DMAGR_TIPRETR_T"},
    {"DichiaraAnticipazioni", "DMAGR_ANTICIPAZ", F::SoloSi},
    {"NumeroGiornate", "DMAGR_GIORNI", F::Intero, V::Zero},
    {"CodiceIstatFondo", "DMAGR_ISTAT"},
    {"DataAssunzione", "DMAGR_DASS", F::Data},
    {"DataCessazione", "DMAGR_DADALIC", F::Data},
    // Part-time and reduced hours: present as soon as one of its data is.
    {"PartTimeGOR",
     {},
     F::Testo,
     V::Escluso,
     {},
     {"DMAGR_PARTTIME", "DMAGR_ORE_INTERE", "DMAGR_ORE_DECIMALI", "DMAGR_ASSLAVGOR",
      "DMAGR_PERPT12", "DMAGR_PERDAL12", "DMAGR_PERAL12", "DMAGR_GGPERS12", "DMAGR_REPEGI12"}},
    {"CodicePartTimeGOR", "DMAGR_PARTTIME"},
    {"OrePartTimeGOR", "DMAGR_ORE_INTERE", F::Centesimi, V::Escluso, {}, {}, "DMAGR_ORE_DECIMALI"},
    {"DichGOR", "DMAGR_ASSLAVGOR", F::SoloSi},
    // Assisted part-time.
    {"PTA",
     {},
     F::Testo,
     V::Escluso,
     {},
     {"DMAGR_PERPT12", "DMAGR_PERDAL12", "DMAGR_PERAL12", "DMAGR_GGPERS12", "DMAGR_REPEGI12"}},
    {"PercPTA", "DMAGR_PERPT12", F::Centesimi, V::Zero},
    {"PeriodoPTA"},
    {"GiornoInizioPTA", "DMAGR_PERDAL12", F::GiornoDelMese, V::Zero},
    {"GiornoFinePTA", "DMAGR_PERAL12", F::GiornoDelMese, V::Zero},
    {"NumGiornPersePTA", "DMAGR_GGPERS12", F::Intero, V::Zero},
    {"RetribPersaGiornPTA", "DMAGR_REPEGI12", F::Euro, V::Zero},
    // Theoretical and lost pay: by the kind of workforce (fixed-term or open-ended).
    {"RetribTeoricaGiorn", "DMAGR_RETEGI12", F::Euro, V::Zero, {}, {}, {}, true},
    // One field for both: daily for a fixed-term worker, monthly for an open-ended one.
    {"RetribTeoricaMese", "DMAGR_RETEGI12", F::Euro, V::Zero, {}, {}, {}, true},
    {"NumMensContr", "DMAGR_NMC", F::Millesimi, V::Escluso, {}, {}, {}, true},
    {"RetribPersaMese", "DMAGR_RETRPERS", F::Euro, V::Zero, {}, {}, {}, true},
    {"Retribuzione", "DMAGR_RETRIB", F::Euro},
    {"PercRetribTFRPrevCompl", "DMAGR_PERCRM", F::Centesimi},
    // The relief of the row.
    {"AgevolazioneAgr", {}, F::Testo, V::Escluso, {}, {"DMAGR_CODAGIO", "DMAGR_INCASSGIO"}},
    {"CodAGIO", "DMAGR_CODAGIO"},
    {"DichGiovAgr", "DMAGR_INCASSGIO", F::SoloSi},
    {"CategoriaContrattuale", "DMAGR_CATE"},
    {"Area", "DMAGR_AREA"},
    {"Livello", "DMAGR_LIV"},
    // INPS wants both flags on every row: "N" when the row has no realignment or emersion.
    {"FlagRiallineamento", "DMAGR_ACCRIALL", F::SiNo},
    {"FlagEmersioneLav", "DMAGR_TIPOEMERS", F::Testo, V::Fisso, "N"},
    {"FlagDimissioni", "DMAGR_DIMISS", F::SiNo},
};

// One figurative-event period of an agricultural pay row (dmag_evf, working record 33).
constexpr RegolaFamiglia regoleEventiFigurativi[] = {
    {"GiornoInizioEv", "EVF_DAT_DAL", F::GiornoDelMese, V::Zero},
    {"GiornoFineEv", "EVF_DAT_AL", F::GiornoDelMese, V::Zero},
    {"NumGiornateEv", "EVF_EVE_GG", F::Intero, V::Zero},
    {"ImportoCongEv", "EVF_IMPORTO", F::Euro, V::Zero},
    {"NumOreEv", "EVF_EVE_HH", F::Centesimi},
    {"RetribPersaGiorn", "EVF_RETRPERSGG", F::Euro, V::Zero, {}, {}, {}, true},
    // The agricultural wage supplement: the ticket and authorisation of the event.
    {"GestioneCISOA", {}, F::Testo, V::Escluso, {}, {"EVF_TICKCISOA", "EVF_NAUTCISOA"}},
    {"NumProtCisoa", "EVF_TICKCISOA"},
    {"NumAutCisoa", "EVF_NAUTCISOA"},
    {"RetrGiornMP", "EVF_RETGGMPREC", F::EuroVirgola, V::Fisso, "0,00"},
    {"NumGiornLavMP", "EVF_GGLAVMPREC", F::Intero, V::Zero},
    {"TipoRetrLav", "EVF_CADRETR"},
};

// One pay row of an entertainment worker of the former separate fund (exenpdet, working record
// 24). Its amounts are written in cents.
constexpr RegolaFamiglia regoleSpettacolo[] = {
    {"Periodo"},
    {"DataInizio", "EXE_INIZIO", F::Data},
    {"DataFine", "EXE_FINE", F::Data},
    {"NumeroGiorniLavorati", "EXE_GIORNI", F::Intero, V::Zero},
    {"CodiceQualifica", "EXE_QUALIFICA", F::TreCifre},
    {"TipoRapporto", "EXE_TIPO_CONTRIBUZIONE"},
    {"CodiceRetribuzione", "EXE_CODICE"},
    {"ImportoRetribuzione", "EXE_IMPONIBILE", F::Centesimi, V::Zero},
    {"CodiceAliquota", "EXE_CODICE_37"},
    {"Agevolazione", {}, F::Testo, V::Escluso, {}, {"EXE_CODICE_AGEVOLAZIONE"}},
    {"Codice", "EXE_CODICE_AGEVOLAZIONE"},
    {"ImportoAgevolato", "EXE_AGEVOLAZIONE", F::Centesimi, V::Zero},
    {"Contributo"},
    {"Normale", "ENR_CONBASE", F::Centesimi, V::Zero},
    {"Aggiuntivo", "ENR_CONAGG", F::Centesimi, V::Zero},
    {"Solidarieta", "ENR_CONSOL", F::Centesimi, V::Zero},
    {"TrattenutePensioni", "ENR_TRATPENS", F::Centesimi},
    // The row's previous pay in cents (its days of the band, the other of the two, follow the
    // builder's rules) and the piece the pay is for.
    {"RetribuzionePrecedente_DR", "ENR_RETRPREC", F::Centesimi},
    {"CodiceBrano", "ENR_CODBRANO"},
};

// One wage-supplement event of the pay data (tele_cg "BC", or "BP" for the previous month's
// twin; working record 16).
constexpr RegolaFamiglia regoleEventiCig[] = {
    {"IdentEventoCIG", "TECIDENT"},
    {"TipoEventoCIG", "TECTIPO"},
    // The worker's availability declaration: not in the UniEmens-CIG flow.
    {"Did", {}, F::Testo, V::Escluso, {}, {"TECQUAPRO"}, {}, true},
    {"PresenzaDid", "TECQUAPRO"},
    {"QualProf", "TECQUAPRO1", F::Testo, V::Escluso, {}, {}, {}, true},
    // The direct payment by INPS: only when asked for and with data to pay.
    {"PagDiretto", {}, F::Testo, V::Escluso, {}, {}, {}, true},
    {"IBAN", "TECIBAN"},
    {"CodSindacale", "TECCODSIN"},
    {"ImpANF", "TECIMPASSFAM", F::EuroVirgola},
    {"TipoImporto", {}, F::Testo, V::Fisso, "0035"},
    {"TrattPens", "TECIMPTRAPEN", F::EuroVirgola},
    {"DetrazLavDip", "TECDETLAV"},
    {"DetrazCarichiFam", "TECDETFAM"},
};

// The month of the worker's TFR (tele_p, working record 6): the amounts of the treasury fund,
// of the former INPS fund and of the QUIR that the map does not bind.
constexpr RegolaFamiglia regoleMeseTFR[] = {
    {"BaseCalcoloPrevCompl", "TPBASCALPC", F::EuroVirgola},
    {"RestituzioneImpostaSost", "TPTFRRESIMPSOS", F::EuroVirgola},
    {"Rivalutazione", "TPTFRRIVAL", F::EuroVirgola},
    {"ImportoLiquidazione", "TPTFRIMPLIQ", F::EuroVirgola},
    {"ImportoAnticipazione", "TPTFRIMPANT", F::EuroVirgola},
    {"RecuperoContribuzione", "TPTFRRECCON", F::EuroVirgola},
    {"ImpostaSostitutiva", "TPTFRIMPSOS", F::EuroVirgola},
    {"ImportoCorrenteFI", "TPTFRFICOR", F::EuroVirgola},
    {"ImportoPregressoFI", "TPTFRFIPRE", F::EuroVirgola},
    {"QUIRLiquidataBustaPaga", "TPQUIRLIQ", F::EuroVirgola},
    {"QUIRFinMaturata", "TPQUIRFINMAT", F::EuroVirgola},
};

// One month of arrears of the flight allowance (tele_p, working record 6): the reader moves each
// filled month into the first group.
constexpr RegolaFamiglia regoleVoloArretrati[] = {
    {"AnnoMeseIndVoloArr", {}, F::Testo, V::Escluso, {}, {}, {}, true},
    {"IndVoloGiaDichiarata", "TPINDVOLDICH1", F::Testo, V::Fisso, "N"},
    {"ImportoIndVoloArr", "TPINDVOLIMP1", F::Euro, V::Zero},
    {"RecContribIndVoloArr", "TPINDVOLREC1", F::EuroVirgola},
};

// One depreciation row of a public employee's pay record (tele_f1 "F1", working record 21): the
// plan's reference month, fund and kind, its dates and instalments, the amount and the other
// paying entity; the month of a payment not declared is an attribute of the row.
constexpr RegolaFamiglia regoleAmmortamento[] = {
    {"AnnoMeseRif", "DMB_F1ANNORIF", F::AnnoMese, V::Escluso, {}, {}, "DMB_F1MESERIF"},
    {"CodGestione", "DMB_F1CASSA", F::Intero},
    {"TipoPiano", "DMB_F1TIPOLOGIA", F::DueCifre},
    {"DataInizio", "DMB_F1DATINIZ", F::Data},
    {"DataScadenza", "DMB_F1DATSCAD", F::Data},
    {"PrgRata", "DMB_F1PRORATA", F::Intero},
    {"TotaleRate", "DMB_F1TOTRATE", F::Intero},
    {"DataRipristino", "DMB_F1DATRIPR", F::Data},
    {"AnteSubentro", "DMB_F1ANTESUB", F::UnoSeSi},
    {"Importo", "DMB_F1IMPORTO", F::EuroVirgola},
    {"TipoOperazione", "DMB_F1TIPOPERAZ"},
    {"AltroEnteVersante_F1_Amm", {}, F::Testo, V::Escluso, {}, {"DMB_F1CFAZI", "DMB_F1PRGAZI"}},
    {"CFAzienda", "DMB_F1CFAZI"},
    {"PRGAZIENDA", "DMB_F1PRGAZI"},
    {"AnnoMeseVersNonDich", "DMB_F1ANNOVER", F::AnnoMese, V::Escluso, {}, {}, "DMB_F1MESEVER"},
};

// One ordinary-pay period of a sports or entertainment worker (tele_s "O", working record 7): the
// days of the period, the hundredths of contribution days, the period and the pay.
constexpr RegolaFamiglia regoleRetribuzioneOrdinaria[] = {
    {"NumGiorniLavorati", "TS_GIORNI_PERIODO", F::Intero, V::Zero},
    {"GiorniUtiliPeriodo", "TSO_CENTESIMI_GIORNI", F::Intero},
    {"Periodo"},
    {"DataInizio", "TS_DATA_INIZIO", F::Data},
    {"DataFine", "TS_DATA_FINE", F::Data},
    {"ImpRetrOrdinaria", "TS_IMPORTO", F::Euro, V::Zero},
};

// One special pay of a sports or entertainment worker (tele_s "P", working record 7): its cause,
// amount and the period it refers to.
constexpr RegolaFamiglia regoleRetribuzioneSpeciale[] = {
    {"CausaleRetrSpec", "TSP_CAUSALE"},
    {"ImpRetrSpec", "TSP_IMPORTO", F::Euro, V::Zero},
    {"PeriodoRiferimento"},
    {"DataInizio", "TS_DATA_INIZIO_P", F::Data},
    {"DataFine", "TS_DATA_FINE_P", F::Data},
};

// One piece a sports or entertainment worker recorded in a studio (tele_s "M", working record 7):
// its code and pay band, the conventional base in whole euros, the studio contribution and the
// day of the recording.
constexpr RegolaFamiglia regoleBrano[] = {
    {"CodBrano", "TSBRACOD"},
    {"CodiceFascia", "TSBRAFASCIA", F::Intero},
    {"ImponibileConv", "TSBRAIMPCONV", F::Euro, V::Zero},
    {"ContributoSalaInc", "TSBRACONTR", F::EuroVirgola, V::Zero},
    {"DataBrano", "TSBRADATA", F::Data},
};

// One payment of rights to a sports or entertainment worker (tele_s "N", working record 7): the
// amount in whole euros, its contribution and the period of the original performance; its
// classification follows the builder's other rules.
constexpr RegolaFamiglia regoleCompensoDiritti[] = {
    {"ImportoDiritti", "TSDIRIMP", F::Euro, V::Zero},
    {"ContributoDiritti", "TSDIRCONTR", F::EuroVirgola, V::Zero},
    {"PeriodoPrestOriginaria"},
    {"DataInizio", "TSDIRDATINI", F::Data},
    {"DataFine", "TSDIRDATFIN", F::Data},
};

// The collaborator of the month (mtele, working record 4): the first and last day of his
// activity in the month, which the schema wants as dates; the other elements are mapped.
constexpr RegolaFamiglia regoleCollaboratore[] = {
    {"Dal", "MTCDAL", F::Data},
    {"Al", "MTCAL", F::Data},
};

// A public employee's period (tele_r "I" and the month letter, or "IP" for an earlier one, working
// record 20): its first and last day and the end of a calamity benefit as dates, the cessation
// code as a number, the two pays for the severance pay with their decimal comma. The period's
// other elements follow the builder's other rules.
constexpr RegolaFamiglia regolePeriodoPA[] = {
    {"GiornoInizio", "DM2_E0DATAINIZ", F::Data},
    {"GiornoFine", "DM2_E0DATAFINE", F::Data},
    {"CodiceCessazione", "DM2_E0CESSAZ", F::Intero},
    {"RetribTeoricaTabellareTFR", "DM2_E0RETRTEOR", F::EuroVirgola},
    {"RetribValutabileTFR", "DM2_E0RETRUTILE", F::EuroVirgola},
    {"DataFineBeneficioCalamita", "DM2_E0DAFINECAL", F::Data},
};

// A public employee's supplementary pension data (mtele, working record 19): the day of his TFR
// option as a date and the kind of his enrolment as a number; the tacit consent follows the
// builder's other rules.
constexpr RegolaFamiglia regolePrevComplPA[] = {
    {"GiornoOpzioneTFR", "DM1_D0DATATFR", F::Data},
    {"CodTipoIscrFondoPrevCompl", "DM1_PCCODTIP", F::Intero},
};

// A public employee's relief recovery (working record 20, each row moved into row 1 by its
// reader): the reference year and month, the recovery code, the other taxable amount and the
// amount, which INPS wants even when the row has only the other taxable amount.
constexpr RegolaFamiglia regoleRecuperoSgravi[] = {
    {"AnnoRif", "DM2_ANNORIF1", F::Intero},
    {"MeseRif", "DM2_MESERIF1", F::Intero},
    {"CodiceRecupero", "DM2_CODREC1", F::Testo},
    {"AltroImponibile", "DM2_ALTIMPRS1", F::EuroVirgola},
    {"Importo", "DM2_IMPREC1", F::EuroVirgola, V::Zero},
};

// A body that paid contributions for a public employee's period (tele_r2 of the period's key,
// working record 34, each body moved into body 01 by its reader): the kind of contribution as a
// number, the body's tax code and company progressive, the taxable amount when there is one and
// the contribution, which INPS wants even when zero; an earlier period's body adds its rate code
// (its year and month of payment follow the builder's other rules).
constexpr RegolaFamiglia regoleEnteVersante[] = {
    {"TipoContributo", "DM2_E02TIPCON01", F::Intero},
    {"CFAzienda", "DM2_E02CODFI01"},
    {"PRGAZIENDA", "DM2_E02INPDAP01"},
    {"Imponibile", "DM2_E02IMPON01", F::EuroVirgola},
    {"Contributo", "DM2_E02IMPORT01", F::EuroVirgola, V::Zero},
    {"Aliquota", "DM2_AEVALIQ01"},
};

// A public employee's supplementary pension fund position (tele_rpa of a period's key, working
// record 46, one row per period that holds a fund): the fund and its sub-fund as numbers, the
// subscription, the period, the cessation and the omitted contributions' period as dates. Rates,
// amounts, marks and the start of the contributions follow the builder's other rules.
constexpr RegolaFamiglia regoleFondoPensionePA[] = {
    {"CodFondo", "DM2_E1FONDOPENS", F::Intero},
    {"Comparto", "DM2_E1COMPARTO", F::Intero},
    {"DataSottoscrizioneDomanda", "DM2_E1DATSOTTOS", F::Data},
    {"DataInizioPeriodo", "DM2_E1DATINIZIO", F::Data},
    {"DataFinePeriodo", "DM2_E1DATFINE", F::Data},
    {"DataCessazione_DPCI", "DM2_E1DATASOSP", F::Data},
    {"DataInizioPeriodo_COI", "DM2_E1IVDATINIZ", F::Data},
    {"DataFinePeriodo_COI", "DM2_E1IVDATFINE", F::Data},
};

constexpr FamigliaSezioni famiglie[] = {
    {"DatiAgriRetribuzione", 27, regoleAgricole},
    {"PeriodoEventoFig", 33, regoleEventiFigurativi},
    {"DatiRetribuzione", 24, regoleSpettacolo},
    {"EventoCIG", 16, regoleEventiCig, "EventoCIGMP"},
    {"MeseTFR", 6, regoleMeseTFR, {}, false},
    {"IndVolo50PerCentoArr", 6, regoleVoloArretrati},
    {"F1_Ammortamento", 21, regoleAmmortamento},
    {"RetribuzioneOrdinaria", 7, regoleRetribuzioneOrdinaria},
    {"RetribuzioneSpeciale", 7, regoleRetribuzioneSpeciale},
    {"Brano", 7, regoleBrano},
    {"CompensoDiritti", 7, regoleCompensoDiritti},
    {"Collaboratore", 4, regoleCollaboratore, {}, false},
    {"E0_PeriodoNelMese", 20, regolePeriodoPA, {}, false},
    {"V1_PeriodoPrecedente", 20, regolePeriodoPA, {}, false},
    {"RecuperoSgravi", 20, regoleRecuperoSgravi},
    {"AltroEnteVersante_E0_P", 34, regoleEnteVersante},
    {"EnteVersante", 34, regoleEnteVersante},
    {"DatiPrevCompl", 19, regolePrevComplPA, {}, false},
    {"E1_FondoPensioneCompl", 46, regoleFondoPensionePA},
};

std::string trim(std::string testo) {
    const auto fine = testo.find_last_not_of(' ');
    testo.erase(fine == std::string::npos ? 0 : fine + 1);
    const auto inizio = testo.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string() : testo.substr(inizio);
}

bool campoVuoto(const toolbox::RecordField* campo) {
    if (campo == nullptr || campo->Vuoto()) return true;
    if (campo->Tipo() == static_cast<int>(toolbox::TipoRecordField::Testo)) {
        const std::string testo = trim(campo->Valore());
        return testo.empty();
    }
    return false;
}

// "12,50": two decimals after a comma, rounded half away from zero.
std::string conVirgola(core::Dec valore) {
    std::string testo = valore.arrotondato(2).testo(2);
    std::replace(testo.begin(), testo.end(), '.', ',');
    return testo;
}

}  // namespace

const FamigliaSezioni* fnFamigliaSezione(const xml::SezioneEsportazione& oSezione) {
    // The families by the names of their roots (the first family of a name as the table lists
    // them), looked up for the section and each of its ancestors in turn.
    static const std::unordered_map<std::string_view, const FamigliaSezioni*> perRadice = [] {
        std::unordered_map<std::string_view, const FamigliaSezioni*> m;
        for (const FamigliaSezioni& f : famiglie) {
            m.try_emplace(f.radice, &f);
            if (!f.radiceMP.empty()) m.try_emplace(f.radiceMP, &f);
        }
        return m;
    }();
    for (const xml::SezioneEsportazione* s = &oSezione; s != nullptr; s = s->Padre())
        if (const auto f = perRadice.find(s->Nome()); f != perRadice.end()) return f->second;
    return nullptr;
}

const RegolaFamiglia* fnRegolaFamiglia(const FamigliaSezioni& famiglia, std::string_view nome) {
    const auto trova = [&famiglia](std::string_view n) -> const RegolaFamiglia* {
        const auto it = std::find_if(famiglia.regole.begin(), famiglia.regole.end(),
                                     [n](const RegolaFamiglia& r) { return r.nome == n; });
        return it != famiglia.regole.end() ? &*it : nullptr;
    };
    if (const RegolaFamiglia* r = trova(nome)) return r;
    // The previous month's twins follow the rule of the element without "MP".
    if (!famiglia.radiceMP.empty() && nome.ends_with("MP"))
        return trova(nome.substr(0, nome.size() - 2));
    return nullptr;
}

std::optional<std::string> fnValoreRegolaFamiglia(const RegolaFamiglia& regola,
                                                  const toolbox::AISRecord& record) {
    const toolbox::RecordField* campo = regola.campo.empty() ? nullptr : record.Campo(regola.campo);
    const toolbox::RecordField* aggiunto =
        regola.aggiunto.empty() ? nullptr : record.Campo(regola.aggiunto);
    if (regola.formato == FormatoFamiglia::AnnoMese) {
        // A year without a month, or a month without a year, is no period.
        const long anno = campo != nullptr ? campo->Intero() : 0;
        const long mese = aggiunto != nullptr ? aggiunto->Intero() : 0;
        if (anno <= 0 || mese < 1 || mese > 12) return std::nullopt;
        return fmt::format("{:04d}-{:02d}", anno, mese);
    }
    if (campoVuoto(campo) && campoVuoto(aggiunto)) {
        switch (regola.seVuoto) {
            case VuotoFamiglia::Zero:
                return std::string("0");
            case VuotoFamiglia::Fisso:
                return std::string(regola.fisso);
            case VuotoFamiglia::Escluso:
                break;
        }
        if (regola.formato == FormatoFamiglia::SiNo) return std::string("N");
        return std::nullopt;
    }
    const auto decimale = [&] {
        core::Dec v = campo != nullptr && !campo->Vuoto() ? campo->Decimale() : core::Dec();
        if (aggiunto != nullptr && !aggiunto->Vuoto()) v = v + aggiunto->Decimale();
        return v;
    };
    const auto data = [&] {
        return core::dataDaNumero(static_cast<int32_t>(campo != nullptr ? campo->Intero() : 0));
    };
    const std::string testo = campo != nullptr ? trim(campo->Valore()) : std::string();
    switch (regola.formato) {
        case FormatoFamiglia::Testo:
            return testo;
        case FormatoFamiglia::Intero:
            return fmt::format("{}", decimale().arrotondato(0).parteIntera());
        case FormatoFamiglia::DueCifre:
        case FormatoFamiglia::TreCifre: {
            // A code kept as text or as a number: its digits, padded with zeros.
            std::string cifre = testo;
            if (cifre.empty() || !std::all_of(cifre.begin(), cifre.end(),
                                              [](char c) { return c >= '0' && c <= '9'; }))
                return testo;
            const std::size_t minimo = regola.formato == FormatoFamiglia::DueCifre ? 2 : 3;
            cifre.erase(0, std::min(cifre.find_first_not_of('0'), cifre.size() - 1));
            if (cifre.size() < minimo) cifre.insert(0, minimo - cifre.size(), '0');
            return cifre;
        }
        case FormatoFamiglia::Centesimi:
            return fnCentesimiUniemens(decimale());
        case FormatoFamiglia::Millesimi:
            return fnMillesimiUniemens(decimale());
        case FormatoFamiglia::Euro:
            return fmt::format("{}", decimale().arrotondato(0).parteIntera());
        case FormatoFamiglia::EuroVirgola:
            return conVirgola(decimale());
        case FormatoFamiglia::Data: {
            const core::DataCivile d = data();
            if (d.anno == 0) return std::nullopt;
            return fmt::format("{:04d}-{:02d}-{:02d}", d.anno, d.mese, d.giorno);
        }
        case FormatoFamiglia::GiornoDelMese: {
            const core::DataCivile d = data();
            return d.anno == 0 ? std::string("0") : fmt::format("{}", d.giorno);
        }
        case FormatoFamiglia::SoloSi:
            if (testo != "S") return std::nullopt;
            return testo;
        case FormatoFamiglia::SiNo:
            return std::string(testo == "S" ? "S" : "N");
        case FormatoFamiglia::UnoSeSi:
            if (testo != "S") return std::nullopt;
            return std::string("1");
        case FormatoFamiglia::AnnoMese:
            break;
    }
    return std::nullopt;
}

bool fnContenitoreFamigliaPresente(const RegolaFamiglia& regola, const toolbox::AISRecord& record) {
    if (std::all_of(regola.presenza.begin(), regola.presenza.end(),
                    [](std::string_view n) { return n.empty(); }))
        return true;
    return std::any_of(regola.presenza.begin(), regola.presenza.end(), [&](std::string_view n) {
        if (n.empty()) return false;
        const toolbox::RecordField* c = record.Campo(n);
        if (campoVuoto(c)) return false;
        // A flag saying no is no data.
        return !(c->Tipo() == static_cast<int>(toolbox::TipoRecordField::Testo) &&
                 trim(c->Valore()) == "N");
    });
}

std::span<const FamigliaSezioni> fnFamiglieSezioni() {
    return famiglie;
}

}  // namespace kal::desk
