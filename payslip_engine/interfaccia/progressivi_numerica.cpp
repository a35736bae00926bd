#include "payslip_engine/interfaccia/progressivi_numerica.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/imposta/assistenza_fiscale.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipd.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace da = pds::dipa;
namespace dd = pds::dipd;
namespace dt = pds::ditte;
using core::Dec;

constexpr const char* ARCHIVIO_BUSTE = "buste";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";

// The tax-assistance withholdings whose amount still due an earlier payslip of the instalments
// reduces, in the order of the context's figures.
constexpr const char* RITENUTE_ASSISTENZA[18] = {
    "IRPVER", "IRPVEC", "IRPAC1", "IRPAC3", "TASACC", "TASACO", "ADDREG", "ADDCOM", "ADCREG",
    "ADCCOM", "AACOMD", "AACOMC", "IMPVER", "IMPVEC", "CEDVER", "CEDVEC", "CEDAC1", "CEDAC3"};

// A qualification record of the payroll's qualification table into `record`: 1 read, 0 not,
// -1 the table cannot be read.
int leggiQualifica(const CalcoloBustaContext* ctx, int codice, char* record) {
    std::memset(record, 0, DIMENSIONE_RECORD);
    pds::setData(record, pds::tabqu::TQ_DATA_PERIODO, pds::data(ctx->recordBusta, bu::BU_DATA));
    return labor::svc4::LeggiArchivioLire_Euro(codice, 1, '2', ARCHIVIO_TABQU, record, 1);
}

// The employee's contract record ("1", contract code, sector letter) into `record`.
int leggiContratto(const CalcoloBustaContext* ctx, char* record) {
    std::memset(record, ' ', DIMENSIONE_RECORD);
    std::memcpy(pds::posto(record, pds::tabco::TC_CONTRATTO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_CONTRATTO), 2);
    std::memcpy(pds::posto(record, pds::tabco::TC_LIVELLO),
                pds::posto(ctx->anagraficaDipendente, dip::DIP_LIVELLO), 1);
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, record, 1);
}

void aggiungi(char* figura, Dec importo) {
    (Dec::carica(figura, 7) + importo).salva(figura, 7);
}
// Takes the amount off the figure, never below zero.
void togli(char* figura, Dec importo) {
    Dec resto = Dec::carica(figura, 7) - importo;
    if (resto.segno() < 0) resto = Dec();
    resto.salva(figura, 7);
}

// The total of the item record's withholdings (sign '-') of the personalisation, negative as the
// record stores them; 0 when the item table cannot be read.
Dec importoRitenuta(const char* causali, const char* classe) {
    char importo[7];
    labor::files::fnLAVLeggiImpCausaleSegnoW32(causali, importo, classe, '-', 1);
    return Dec::carica(importo, 7);
}

// The negated amount of the first item of the personalisation on an item record (a withholding
// stored negative gives its positive amount).
Dec totalePersonalizzazione(const char* causali, std::string_view classe) {
    namespace cb = pds::cbuste;
    namespace ca = pds::causa;
    char definizione[DIMENSIONE_RECORD];
    for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
        const int codice = pds::intero(causali, cb::CB_CODICE, i);
        if (codice <= 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) !=
            1)
            continue;
        if (pds::inizia(definizione, ca::CA_CLASSE, classe))
            return -pds::dec(causali, cb::CB_IMPORTO, i);
    }
    return Dec();
}

bool creditiAssistenza(const char* altri, const char* supplementari) {
    const pds::Campo* altriDati[] = {
        &dd::DD_CREDITO_ASSISTENZA_915,  &dd::DD_CREDITO_ASSISTENZA_1013,
        &dd::DD_CREDITO_ASSISTENZA_1062, &dd::DD_CREDITO_ASSISTENZA_1097,
        &dd::DD_CREDITO_ASSISTENZA_1132, &dd::DD_CREDITO_ASSISTENZA_1167};
    const pds::Campo* supplementare[] = {
        &da::DA_CREDITO_ASSISTENZA_201, &da::DA_CREDITO_ASSISTENZA_243,
        &da::DA_CREDITO_ASSISTENZA_368, &da::DA_CREDITO_ASSISTENZA_531,
        &da::DA_CREDITO_ASSISTENZA_650, &da::DA_CREDITO_ASSISTENZA_692,
        &da::DA_CREDITO_ASSISTENZA_1418, &da::DA_CREDITO_ASSISTENZA_1460};
    for (const pds::Campo* c : altriDati)
        if (!pds::dec(altri, *c).zero()) return true;
    for (const pds::Campo* c : supplementare)
        if (!creditoSupplementare730(supplementari, *c).zero()) return true;
    return false;
}

// One of the company's four additional monthly pays.
struct Mensilita {
    const pds::Campo& opzione;
    const pds::Campo& genere;
    const pds::Campo& mese;
    char opzioneAggiuntiva;  // the option of an additional payslip that pays it on its own
    const pds::Campo& dipendente;
};

bool mensilitaDovuta(const CalcoloBustaContext* ctx, const Mensilita& m) {
    const char* ditta = ctx->recordDitta;
    const char* busta = ctx->recordBusta;
    if (pds::lettera(ditta, m.opzione) != 'S' ||
        pds::lettera(ctx->anagraficaDipendente, m.dipendente) != 'S')
        return false;
    if (pds::lettera(busta, bu::BU_GENERE) == pds::lettera(ditta, m.genere) &&
        pds::intero(busta, bu::BU_MESE) == pds::intero(ditta, m.mese))
        return true;
    return m.opzioneAggiuntiva != ' ' && pds::lettera(busta, bu::BU_GENERE) == 'A' &&
           pds::lettera(busta, bu::BU_SOTTOGENERE) == m.opzioneAggiuntiva;
}

int avviso(int riga, int colonna, int stile, const std::string& testo) {
    fnMessaggioBusta(riga, colonna, 0, stile, testo.c_str());
    return 1;
}

const char* const NUMERICA_NON_AGGIORNATA =
    "La scheda numerica del dipendente non risulta aggiornata con i progressivi di tutte le buste "
    "elaborate nell'anno.";

}  // namespace

int fnContrattoConTipoPaga1(CalcoloBustaContext* ctx) {
    char contratto[DIMENSIONE_RECORD];
    return leggiContratto(ctx, contratto) == 1 &&
                   pds::lettera(contratto, pds::tabco::TC_TIPO_PAGA) == '1'
               ? 1
               : 0;
}

int fnConfrontaPercentualiQualifica(CalcoloBustaContext* ctx, int nuova, int vecchia) {
    char recordNuova[DIMENSIONE_RECORD];
    char recordVecchia[DIMENSIONE_RECORD];
    if (leggiQualifica(ctx, nuova, recordNuova) != 1 ||
        leggiQualifica(ctx, vecchia, recordVecchia) != 1)
        return 0;
    const Dec percentualeNuova = pds::dec(recordNuova, pds::tabqu::TQ_PERCENTUALE_RIDUZIONE);
    const Dec percentualeVecchia = pds::dec(recordVecchia, pds::tabqu::TQ_PERCENTUALE_RIDUZIONE);

    char* busta = ctx->recordBusta;
    const char* supplementari = ctx->datiSupplementariDipendente;
    const int32_t inizio = pds::data(busta, bu::BU_PERIODO_INIZIO);
    const int32_t fine = pds::data(busta, bu::BU_PERIODO_FINE);
    int32_t dal = pds::data(supplementari, da::DA_DATA_ASSUNZIONE);
    int32_t al = pds::data(supplementari, da::DA_FINE_ESONERO);
    bool dentro = false;
    if (inizio > 0 && fine > 0 && pds::lettera(supplementari, da::DA_ESONERO_PRESENTE) == 'S' &&
        dal > 0 && al > 0) {
        if (pds::lettera(busta, bu::BU_GENERE) == 'A') {
            const core::DataCivile d = core::dataDaNumero(dal);
            dal = core::numeroGiorno(d.anno, d.mese, 1);
            const core::DataCivile a = core::dataDaNumero(al);
            al = core::numeroGiorno(a.anno, a.mese, core::giorniNelMese(a.anno, a.mese));
        }
        dentro = inizio >= dal && fine <= al;
    }
    pds::setDec(busta, bu::BU_PERCENTUALE_QUALIFICA_PRECEDENTE,
                dentro ? Dec::daIntero(100) : percentualeVecchia);
    return percentualeNuova != percentualeVecchia ? 1 : 0;
}

namespace {

// One check of the year's payslips against the numeric card: the payslip in work, its kind and
// month, and the progressives the walk fills.
struct ControlloNumerica {
    CalcoloBustaContext* ctx;
    int anno;
    char* busta;
    const char* anagrafica;
    ProgressiviBusta& p;
    bool solaLettura = false;
    int dipendente = 0;
    int mese = 0;
    char genere = ' ';
    char opzione = ' ';
    int numero = 0;
    bool conguaglio = false;
    bool cessazione = false;
    bool dicembreOCessazione = false;
    bool contrattoTipo1 = false;
};

// Tax-assistance credits to refund from the month the instalments start.
void sbRimborsoAssistenzaNumerica(ControlloNumerica& c) {
    ProgressiviBusta& p = c.p;
    p.rimborsoAssistenza = 0;
    p.rischioRimborso = 0;
    p.mesiPrecedenti = 0;
    p.ratei = 0;
    if (c.genere != 'B' || c.numero != 0 || c.mese != p.primoMeseRate) return;
    char supplementari[DIMENSIONE_RECORD];
    char altri[DIMENSIONE_RECORD];
    if (labor::files::fnLAVAccessoDatiSupplementariDipendentiW32(supplementari, c.anno,
                                                                 c.dipendente, 1, 1) == 0 &&
        labor::files::fnLAVAccessoAltriDatiDipendentiW32(altri, c.anno, c.dipendente, 1, 1) == 0 &&
        creditiAssistenza(altri, supplementari))
        p.rimborsoAssistenza = 1;
}

// The municipal and regional surtaxes, the notional overtime hours and the tax-assistance
// withholdings of an earlier payslip.
void sbRitenutePrecedentiNumerica(ControlloNumerica& c, const char* causali, int numeroLetta) {
    ProgressiviBusta& p = c.p;
    togli(p.addizionaliComunali, totalePersonalizzazione(causali, "COMUN"));
    togli(p.addizionaliRegionali, totalePersonalizzazione(causali, "REGION"));
    togli(p.accontoComunale, totalePersonalizzazione(causali, "COMACC"));
    char ore[7] = {};
    labor::files::fnLAVLeggiOreCausaleW32(causali, ore, "STFIG", 0);
    aggiungi(p.oreStraordinarioFigurativo, Dec::carica(ore, 7));
    if (c.mese + 1 - p.primoMeseRate <= p.numeroRate && numeroLetta == 0) {
        for (int i = 0; i < 18; ++i) {
            const Dec ritenuta = importoRitenuta(causali, RITENUTE_ASSISTENZA[i]);
            if (ritenuta.segno() < 0) togli(p.residuiAssistenza[i], -ritenuta);
        }
    }
    sbTogliRimborsiNonRegistrati730(c.ctx, causali);
}

// The amount carried over: the payslip's own in a calculation, else the lowest of the year's
// active payslips.
void sbImportoRiportatoNumerica(ControlloNumerica& c, const char* letta) {
    ProgressiviBusta& p = c.p;
    const char* busta = c.busta;
    const char genereLetta = pds::lettera(letta, bu::BU_GENERE);
    const int meseLetta = pds::intero(letta, bu::BU_MESE);
    if (c.ctx->modoCalcolo != 0) {
        if (!c.conguaglio) {
            (pds::dec(busta, bu::BU_CONGUAGLIO_PORTATO) +
             pds::dec(busta, bu::BU_IRPEF_ASSORBITA_CREDITO))
                .salva(p.importoRiportato, 7);
        } else if (genereLetta == 'B' &&
                   !(c.genere == 'A' && c.opzione == 'T' &&
                     pds::lettera(busta, bu::BU_LETTERA_CONGUAGLIO_2) == '1' &&
                     meseLetta >= c.mese)) {
            pds::dec(letta, bu::BU_CONGUAGLIO_PORTATO).salva(p.importoRiportato, 7);
        }
    } else if (pds::lettera(letta, bu::BU_NON_ATTIVO) != 'S' &&
               (genereLetta == 'B' || !c.conguaglio) &&
               pds::dec(letta, bu::BU_CONGUAGLIO_PORTATO) < Dec::carica(p.importoRiportato, 7)) {
        pds::dec(letta, bu::BU_CONGUAGLIO_PORTATO).salva(p.importoRiportato, 7);
    }
}

// One payslip of the year read before the payslip in work (or the payslip itself): its
// progressives; 1 when the contract its accrual figures need cannot be read.
int fnProgressiviBustaLetta(ControlloNumerica& c, const char* letta) {
    CalcoloBustaContext* ctx = c.ctx;
    ProgressiviBusta& p = c.p;
    char* busta = c.busta;
    const int anno = c.anno, mese = c.mese, numero = c.numero;
    const char genere = c.genere;
    const int meseLetta = pds::intero(letta, bu::BU_MESE);
    const char genereLetta = pds::lettera(letta, bu::BU_GENERE);
    const int numeroLetta = pds::intero(letta, bu::BU_NUMERO);
    const bool stessoMese = meseLetta == mese;
    const bool stessoGenere = stessoMese && genereLetta == genere;
    const bool precedente = meseLetta < mese || (stessoGenere && numeroLetta < numero);
    const bool corrente = stessoGenere && numeroLetta == numero;

    // A payslip whose item record is missing contributes only what stands in the payslip.
    char causali[DIMENSIONE_RECORD];
    const bool conCausali = labor::files::fnLAVLeggiRecordCausaleW32(letta, causali, 1, 0) == 0;
    if (anno == 2000 && ctx->modoCalcolo == 1 && genereLetta == 'B' && corrente && conCausali &&
        !totalePersonalizzazione(causali, "RESIMP").zero())
        p.segnoImponibileResiduo = 'R';
    if (corrente) {
        p.carattere185 = pds::lettera(letta, bu::BU_FLAG_RETRIBUZIONE);
        if (conCausali) fnLeggiRecordCausaliBusta(ctx, nullptr, nullptr);
        return 0;
    }
    if (stessoGenere && numeroLetta > numero) return 0;
    if (genereLetta != 'A' && genereLetta != 'B') return 0;

    if (c.contrattoTipo1)
        pds::setIntero(busta, bu::BU_TOTALE_GIORNI_ASSENZA,
                       pds::intero(letta, bu::BU_TOTALE_GIORNI_ASSENZA) +
                           pds::intero(letta, bu::BU_GIORNI_ASSENZA));
    p.carattere171Precedente = pds::lettera(letta, bu::BU_CARATTERE_PRECEDENTE);
    p.qualificaPrecedente = pds::intero(letta, bu::BU_QUALIFICA);
    std::memcpy(p.livelloPrecedente, pds::posto(letta, bu::BU_LIVELLO_QUALIFICA), 4);
    p.progressivoLivelloPrecedente = pds::intero(letta, bu::BU_PROGRESSIVO_LIVELLO);
    if (pds::lettera(letta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 0;

    aggiungi(p.imponibiliAnno[0], pds::dec(letta, bu::BU_QUOTA_DECONTRIBUIBILE));
    aggiungi(p.imponibiliAnno[1], pds::dec(letta, bu::BU_IMPONIBILE_TOLTO_DECONTRIBUZIONE));
    aggiungi(p.imponibiliAnno[2], pds::dec(letta, bu::BU_IMPONIBILE_TOLTO_DECONTRIBUZIONE));
    aggiungi(p.imponibiliAnno[3], pds::dec(letta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO));
    aggiungi(p.imponibiliAnno[4], pds::dec(letta, bu::BU_TOTALE_VOCI_DECONTRIBUITE));
    aggiungi(p.imponibiliAnno[5], pds::dec(letta, bu::BU_ORE_STRAORDINARIO_FRANCHIGIA));
    char altriDati[DIMENSIONE_RECORD];
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(letta, altriDati, 1, 0) != 0) return 0;

    if (precedente && conCausali) sbRitenutePrecedentiNumerica(c, causali, numeroLetta);
    if (c.dicembreOCessazione && stessoMese &&
        (genereLetta == 'A' || (stessoGenere && numeroLetta < numero))) {
        aggiungi(p.importiMeseConguaglio[0], pds::dec(letta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE));
        aggiungi(p.importiMeseConguaglio[1], pds::dec(letta, bu::BU_IMPONIBILE_CONTRIBUTI));
    }
    // The accrual figures of a base payslip, or of an additional one with option "N", need the
    // contract: without its record the figures cannot be trusted.
    const bool baseDelloStessoMese = genere == 'A' && c.opzione != 'N' && genereLetta == 'B' &&
                                     stessoMese && numeroLetta == numero;
    if ((genereLetta == 'B' || pds::lettera(letta, bu::BU_SOTTOGENERE) == 'N') &&
        !baseDelloStessoMese) {
        char contratto[DIMENSIONE_RECORD];
        if (leggiContratto(ctx, contratto) != 1) return 1;
    }
    if ((stessoGenere && numeroLetta < numero) ||
        (genere == 'B' && genereLetta == 'A' && pds::lettera(letta, bu::BU_SOTTOGENERE) != 'N')) {
        aggiungi(p.importiBustePrecedenti[0], pds::dec(letta, bu::BU_IMPONIBILE_FONDO_MESE));
        aggiungi(p.importiBustePrecedenti[1], pds::dec(letta, bu::BU_IMPONIBILE_TFR_MESE));
        aggiungi(p.importiBustePrecedenti[2], pds::dec(letta, bu::BU_DIVISORE_QUOTE));
    }
    if (!stessoMese) {
        p.mesiPrecedenti = 1;
        if (c.opzione != 'N') p.ratei = 1;
    }
    if (genereLetta == 'B' && numeroLetta == 0) ++p.mesiElaborati;
    if (p.rimborsoAssistenza != 0 && meseLetta < mese) p.rischioRimborso = 1;
    sbImportoRiportatoNumerica(c, letta);
    if (precedente)
        for (int i = 0; i < 4; ++i)
            if (!pds::dec(altriDati, pds::abuste::AB_IMPORTI_CONTATI, i).zero())
                ++p.contatoriAltriDati[i];
    return 0;
}

// The employee's payslips of the year, in key order up to the payslip in work's month; 1 when
// one stops the check.
int fnBusteAnnoNumerica(ControlloNumerica& c, isam::ArchivioAperto& buste) {
    char* letta = c.ctx->recordLavoro;
    std::memset(letta, 0, DIMENSIONE_RECORD);
    pds::setLettera(letta, bu::BU_TIPO, 'B');
    pds::setIntero(letta, bu::BU_ANNO, c.anno);
    pds::setIntero(letta, bu::BU_DIPENDENTE, c.dipendente);
    pds::setIntero(letta, bu::BU_MESE, 1);
    pds::setLettera(letta, bu::BU_GENERE, ' ');
    pds::setIntero(letta, bu::BU_NUMERO, 0);
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    std::memcpy(record.data(), letta, std::min<std::size_t>(record.size(), DIMENSIONE_RECORD));
    const std::size_t copiati = std::min<std::size_t>(record.size(), DIMENSIONE_RECORD);
    for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
        std::memcpy(letta, record.data(), copiati);
        if (pds::lettera(letta, bu::BU_TIPO) != 'B' || pds::intero(letta, bu::BU_ANNO) != c.anno ||
            pds::intero(letta, bu::BU_DIPENDENTE) != c.dipendente ||
            pds::intero(letta, bu::BU_MESE) > c.mese)
            break;
        if (fnProgressiviBustaLetta(c, letta) != 0) return 1;
    }
    return 0;
}

// Level change since the previous payslip, and the qualification change written on the
// payslip.
void sbCambiLivelloQualifica(ControlloNumerica& c) {
    CalcoloBustaContext* ctx = c.ctx;
    ProgressiviBusta& p = c.p;
    const char* busta = c.busta;
    const char* anagrafica = c.anagrafica;
    const bool riapertura = ctx->modoCalcolo == 1;
    const int qualificaCorrente = riapertura ? pds::intero(busta, bu::BU_QUALIFICA)
                                             : pds::intero(anagrafica, dip::DIP_QUALIFICA);
    const std::string_view livelloCorrente =
        riapertura ? pds::testo(busta, bu::BU_LIVELLO_QUALIFICA)
                   : pds::testo(anagrafica, dip::DIP_LIVELLO_QUALIFICA);
    const int progressivoCorrente = riapertura
                                        ? pds::intero(busta, bu::BU_PROGRESSIVO_LIVELLO)
                                        : pds::intero(anagrafica, dip::DIP_PROGRESSIVO_LIVELLO);
    const std::string_view livelloPrecedente(p.livelloPrecedente, 4);
    const bool livelloPresente =
        livelloPrecedente.find_first_not_of(std::string_view(" \0", 2)) != std::string_view::npos;
    p.cambioLivello =
        (livelloPresente && progressivoCorrente == 0 && livelloPrecedente != livelloCorrente) ||
                (p.progressivoLivelloPrecedente != 0 &&
                 p.progressivoLivelloPrecedente != progressivoCorrente)
            ? 1
            : 0;
    if (c.solaLettura) return;
    int cambio = 0;
    if (p.qualificaPrecedente != 0 && p.qualificaPrecedente != qualificaCorrente)
        cambio = fnConfrontaPercentualiQualifica(ctx, qualificaCorrente, p.qualificaPrecedente) == 1
                     ? 1
                     : 2;
    pds::setIntero(c.busta, bu::BU_CAMBIO_QUALIFICA, cambio);
}

// Refusals: the numeric card must be up to date for an adjustment, for the year-end payslip,
// for the additional pays' accruals and for the tax-assistance refund (told, 1).
int fnRifiutiNumerica(const ControlloNumerica& c) {
    CalcoloBustaContext* ctx = c.ctx;
    const ProgressiviBusta& p = c.p;
    const int mese = c.mese;
    const char genere = c.genere;
    const int meseConguaglio = pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    if (p.mesiPrecedenti != 0 && c.conguaglio) {
        const bool meseDiConguaglio = mese == meseConguaglio || (mese == 12 && meseConguaglio == 0);
        if (!meseDiConguaglio) {
            if (c.cessazione)
                avviso(11, 11, 12,
                       std::string(NUMERICA_NON_AGGIORNATA) +
                           "\nE' obbligatorio, prima d'affrontare la fase di conguaglio fine "
                           "rapporto, compiere un controllo ed eventualmente eseguire "
                           "l'aggiornamento ciclo mensile.");
            return 1;
        }
        if (mese != 1 && mese != 2)
            return avviso(11, 12, 12,
                          std::string(NUMERICA_NON_AGGIORNATA) +
                              "\nE' obbligatorio, prima d'affrontare la fase di conguaglio di fine "
                              "anno, compiere un controllo ed eventualmente eseguire "
                              "l'aggiornamento ciclo mensile.");
    } else {
        if (p.mesiPrecedenti != 0 && mese == 12 && genere == 'B' && !c.conguaglio)
            return avviso(11, 15, 12,
                          std::string(NUMERICA_NON_AGGIORNATA) +
                              "\nE' obbligatorio, prima d'affrontare la fase di conguaglio di fine "
                              "anno, compiere un controllo ed eventualmente eseguire "
                              "l'aggiornamento ciclo mensile.");
        if (p.ratei != 0 && (genere == 'B' || (genere == 'A' && c.opzione != 'N'))) {
            const Mensilita mensilita[] = {
                {dt::DT_TREDICESIMA, dt::DT_TREDICESIMA_IN_BUSTA, dt::DT_FINE_MATURAZIONE_13, ' ',
                 dip::DIP_TREDICESIMA},
                {dt::DT_QUATTORDICESIMA, dt::DT_QUATTORDICESIMA_IN_BUSTA,
                 dt::DT_FINE_MATURAZIONE_14, 'Q', dip::DIP_QUATTORDICESIMA},
                {dt::DT_QUINDICESIMA, dt::DT_QUINDICESIMA_IN_BUSTA, dt::DT_FINE_MATURAZIONE_15, 'D',
                 dip::DIP_QUINDICESIMA},
                {dt::DT_SEDICESIMA, dt::DT_SEDICESIMA_IN_BUSTA, dt::DT_FINE_MATURAZIONE_16, 'S',
                 dip::DIP_SEDICESIMA}};
            for (const Mensilita& m : mensilita)
                if (mensilitaDovuta(ctx, m))
                    return avviso(12, 13, 12,
                                  "Per un corretto sviluppo dei ratei di mensilit\xe0 aggiuntive, "
                                  "\xe8 obbligatorio eseguire l'aggiornamento di tutte le buste "
                                  "precedenti.\nSi ricorda che i dati di maturazione dei ratei di "
                                  "mensilit\xe0 aggiuntive vengono letti dalla numerica del "
                                  "dipendente.");
        }
    }
    if (p.rischioRimborso != 0)
        return avviso(0, 0, 4,
                      "In numerica risultano presenti crediti da assistenza fiscale da "
                      "rimborsare.\nPer poter effettuare il riporto automatico del rimborso "
                      "sulla busta in elaborazione \xe8 obbligatorio aggiornare tutte le buste "
                      "sino al mese precedente a quello di inizio delle operazioni di assistenza "
                      "fiscale.\nProcedere all'aggiornamento della numerica prima di proseguire "
                      "con l'elaborazione della busta.");
    return 0;
}

}  // namespace

int fnControlloProgressiviNumerica(CalcoloBustaContext* ctx, int anno) {
    // "buste" is closed once the walk is over, before the refusals are told.
    std::optional<isam::ArchivioAperto> aperto;
    aperto.emplace(ARCHIVIO_BUSTE, 'r', 'm');
    isam::ArchivioAperto& buste = *aperto;
    if (!buste) {
        char testo[120];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                      buste.errore());
        sbErroreBusta(99, testo);
        return 1;
    }
    char* busta = ctx->recordBusta;
    const char* anagrafica = ctx->anagraficaDipendente;
    char qualifica[DIMENSIONE_RECORD];
    const int qualificaLetta =
        leggiQualifica(ctx, pds::intero(anagrafica, dip::DIP_QUALIFICA), qualifica);
    if (qualificaLetta < 0) sbErroreLetturaArchivio(ARCHIVIO_TABQU, isam::get_iserrno());
    if (qualificaLetta != 1) return 1;

    ControlloNumerica c{ctx, anno, busta, anagrafica, ctx->progressivi};
    c.solaLettura = ctx->flagVariazione != 0;
    c.dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    c.mese = pds::intero(busta, bu::BU_MESE);
    c.genere = pds::lettera(busta, bu::BU_GENERE);
    c.opzione = pds::lettera(busta, bu::BU_SOTTOGENERE);
    c.numero = pds::intero(busta, bu::BU_NUMERO);
    c.conguaglio = pds::lettera(busta, bu::BU_CONTRIBUTIVA) == 'C';
    c.cessazione = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    c.dicembreOCessazione = c.mese == 12 || c.cessazione;
    sbRimborsoAssistenzaNumerica(c);
    c.contrattoTipo1 = !c.solaLettura && fnContrattoConTipoPaga1(ctx) == 1;
    if (fnBusteAnnoNumerica(c, buste) != 0) return 1;
    aperto.reset();
    sbCambiLivelloQualifica(c);
    return fnRifiutiNumerica(c);
}

// The employee's last base payslip before this one, in the archive's order (his earlier payslips
// of the year, then those of the years before, latest first): its ANF documentation letter. In each
// year the employee's payslips are reached by his key, so that the other employees' payslips are
// never walked past: the reads are as many whatever the size of the company.
int fnFlagUltimaBustaBase(CalcoloBustaContext* ctx) {
    isam::ArchivioAperto buste(ARCHIVIO_BUSTE, 'r', 'm');
    if (!buste) return 1;
    const char* busta = ctx->recordBusta;
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    // The payslip that comes last before the key given.
    auto precedente = [&](int anno, int numeroDipendente, int mese, char genere, int numero) {
        std::fill(record.begin(), record.end(), '\0');
        pds::setLettera(record.data(), bu::BU_TIPO, 'B');
        pds::setIntero(record.data(), bu::BU_ANNO, anno);
        pds::setIntero(record.data(), bu::BU_DIPENDENTE, numeroDipendente);
        pds::setIntero(record.data(), bu::BU_MESE, mese);
        pds::setLettera(record.data(), bu::BU_GENERE, genere);
        pds::setIntero(record.data(), bu::BU_NUMERO, numero);
        const int rc = buste.leggiDaChiave(record);
        return rc == 0 ? buste.leggiPrecedente(record) : buste.leggiUltimo(record);
    };
    constexpr int MINIMO = INT16_MIN;
    int rc = precedente(pds::intero(busta, bu::BU_ANNO), dipendente,
                        pds::intero(busta, bu::BU_MESE), ' ', 0);
    while (rc == 0 && pds::lettera(record.data(), bu::BU_TIPO) == 'B') {
        const int anno = pds::intero(record.data(), bu::BU_ANNO);
        const int altro = pds::intero(record.data(), bu::BU_DIPENDENTE);
        if (altro == dipendente) {
            if (pds::lettera(record.data(), bu::BU_GENERE) == 'B') {
                ctx->progressivi.carattereUltimaBustaBase =
                    pds::lettera(record.data(), bu::BU_DOCUMENTAZIONE_ANF);
                break;
            }
            rc = buste.leggiPrecedente(record);
        } else if (altro > dipendente) {
            // A later employee of that year: the employee's payslips of the year, if any, come
            // right before the first payslip of the employee after him.
            rc = precedente(anno, dipendente + 1, MINIMO, '\0', MINIMO);
        } else {
            // An earlier employee: the employee has no payslip of that year before here; the
            // year before is looked at.
            rc = precedente(anno, MINIMO, MINIMO, '\0', MINIMO);
        }
    }
    return 0;
}

}  // namespace kal::payslip
