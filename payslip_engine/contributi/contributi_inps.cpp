#include "payslip_engine/contributi/contributi_inps.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/ore_mensili_part_time.hpp"
#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/causali/indennita_una_tantum_2022.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_settore.hpp"
#include "payslip_engine/cig/tfr_ore_cig.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/arrotondamento_totali_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/arretrati_riduzione_50.hpp"
#include "payslip_engine/contributi/contributo_addizionale_naspi.hpp"
#include "payslip_engine/contributi/decontribuzione_premi.hpp"
#include "payslip_engine/contributi/domestici.hpp"
#include "payslip_engine/contributi/fondo_pensione_esonerato.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_busta.hpp"
#include "payslip_engine/contributi/fondo_solidarieta_rapporti.hpp"
#include "payslip_engine/contributi/imponibile_sgravi.hpp"
#include "payslip_engine/contributi/minimale_convenzionale_busta.hpp"
#include "payslip_engine/contributi/nuovo_conguaglio_contributi.hpp"
#include "payslip_engine/contributi/quota_mensile_massima.hpp"
#include "payslip_engine/contributi/recuperi_2022.hpp"
#include "payslip_engine/contributi/retribuzione_effettiva_mese.hpp"
#include "payslip_engine/contributi/riduzione_50.hpp"
#include "payslip_engine/contributi/riduzione_ivs.hpp"
#include "payslip_engine/contributi/tfr_busta.hpp"
#include "payslip_engine/contributi/verifica_sgravio.hpp"
#include "payslip_engine/fondi/decontribuzione_causali.hpp"
#include "payslip_engine/fondi/enti_bilaterali_busta.hpp"
#include "payslip_engine/fondi/fondi_dirigenti.hpp"
#include "payslip_engine/fondi/fondi_pensione.hpp"
#include "payslip_engine/fondi/fondi_pensione_anno.hpp"
#include "payslip_engine/fondi/fondo_assistenziale.hpp"
#include "payslip_engine/fondi/tfr_fondo_anno.hpp"
#include "payslip_engine/imposta/fondi_pensione_anno.hpp"
#include "payslip_engine/mensilita_tfr/ore_mensili_part_time.hpp"
#include "payslip_engine/mensilita_tfr/quote_tfr_mensili.hpp"
#include "payslip_engine/mensilita_tfr/retribuzione_contrattuale_busta.hpp"
#include "platform/base/testi.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/dinps.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace dip = pds::dip;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
namespace tq = pds::tabqu;
using core::Dec;

constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* ARCHIVIO_TABQU = "/usr/pag/base/tabqu";
constexpr const char* ARCHIVIO_DINPS = "/usr/pag/base/dinps";
constexpr const char* ARCHIVIO_TABE = "/usr/pag/base/tabe";

// The context's 7-byte amounts; the currency rounding (mode 0 amounts to the cent, mode 1 bases
// to the whole euro) and a division by zero giving 0, as the pay items use them.
using valori::arrotonda;
using valori::dividi;
Dec cv(const char (&v)[7]) { return valori::leggi(v); }
void sv(char (&v)[7], Dec d) { valori::scrivi(v, d); }

// base x rate / 100, at the working precision.
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

bool bustaAggiuntivaSola(const char* busta) {
    return lettera(busta, bu::BU_GENERE) == 'A' && lettera(busta, bu::BU_BASE_N) == 'N';
}

// A fixed-amount employee: pay code "O2" or "I2" or the master's fixed-amount flag, with a fixed
// monthly quantity.
bool importoFisso(const CalcoloBustaContext* ctx) {
    const std::string_view codice(ctx->tabelle.codiceRetribuzioneQualifica, 2);
    const char* a = ctx->anagraficaDipendente;
    return (codice == "O2" || codice == "I2" || lettera(a, dip::DIP_FLAG_PART_TIME) == 'S') &&
           !dec(a, dip::DIP_ORE_MENSILI_PROPRIE).zero();
}

// The contract's minimum record (kind '4', the master's minimum table, letter 'M'); false when
// the contract has none.
bool leggiMinimiContratto(const CalcoloBustaContext* ctx, std::vector<char>& record) {
    record.assign(2048, ' ');
    const int tabella = pds::intero(ctx->anagraficaDipendente, dip::DIP_TABELLA_MINIMI);
    if (tabella == 0) return false;
    pds::setIntero(record.data(), tc::TC_CONTRATTO_NUMERO, tabella);
    pds::setLettera(record.data(), tc::TC_LIVELLO, 'M');
    return fnLeggiTabellaBusta(0, 0, '4', ARCHIVIO_TABCO, record.data(), 0) == 1;
}

// The qualification row in force at the payslip's date (key 3): false when there is none.
bool leggiQualificaPeriodo(const CalcoloBustaContext* ctx, std::vector<char>& record) {
    record.assign(2048, '\0');
    const char* busta = ctx->recordBusta;
    pds::setData(record.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    pds::setIntero(record.data(), tq::TQ_NC_SETTORE,
                   pds::intero(ctx->datiNuovoConguaglio, ab::AB_NC_SETTORE));
    pds::setIntero(record.data(), tq::TQ_NC_FASCIA,
                   pds::intero(ctx->datiNuovoConguaglio, ab::AB_NC_FASCIA));
    return fnLeggiTabellaBusta(pds::intero(busta, bu::BU_QUALIFICA), 1, '2', ARCHIVIO_TABQU,
                               record.data(), 0) == 1;
}

// The amount as the warnings show it: two decimals, thousands separated, blanks trimmed.
std::string importoTesto(Dec v) {
    char t[20];
    std::snprintf(t, sizeof t, "%16s", v.testo(2).c_str());
    base::FormatStr(t, 5, 16, 2);
    std::string s(t);
    s.erase(0, s.find_first_not_of(' '));
    return s;
}

bool soggettoMassimale(const CalcoloBustaContext* ctx) {
    if (lettera(ctx->anagraficaDipendente, dip::DIP_OPZIONE_MASSIMALE) != 'S') return true;
    if (lettera(ctx->datiNuovoConguaglio, ab::AB_TIPO_LAVORATORE) != '5') return false;
    const std::string_view categoria = pds::testo(ctx->altriDatiBusta, ab::AB_CATEGORIA);
    return categoria == "SP" || categoria == "SE" || categoria == "SF";
}

// Visitor of the year's payslips: INPS base and additional contribution.
struct TotaliAnno {
    Dec imponibile, aggiuntivo;
};
int sommaBusta(char* busta, void* dati) {
    auto* t = static_cast<TotaliAnno*>(dati);
    t->imponibile += dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    t->aggiuntivo += dec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE);
    return 1;
}

// The share of the IVS reduction items (10465 to 10470) in the amount the pay items add to the
// withholding, counted as the valuation of the pay items counts them into the total of
// subjection '7' (where a reduction item stands with the sign changed).
Dec quotaRitenuteRiduzioniIVS(CalcoloBustaContext* ctx) {
    char* totale = ctx->valutazione.totaleAssoggettamento7;
    char salvato[7];
    std::memcpy(salvato, totale, sizeof salvato);
    Dec{}.salva(totale, 7);
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const int codice = codiceRiga(ctx, n);
        if (codice <= 0) break;
        if (codice >= 10465 && codice <= 10470 &&
            lettera(ctx->righeCausali[n], rcb::RCB_CODICE_PREVIDENZIALE) == '7')
            sbImponibilePrevidenzialeCausale(ctx, n);
    }
    const Dec quota = Dec::carica(totale, 7);
    std::memcpy(totale, salvato, sizeof salvato);
    return quota;
}

}  // namespace

void sbCaricaValoriContributiINPS(CalcoloBustaContext* ctx) {
    ContributiINPSContesto& c = ctx->contributiInps;
    if (c.valoriCaricati != 0) return;
    c.valoriCaricati = 1;
    const char* busta = ctx->recordBusta;
    std::vector<char> r(2048, ' ');
    // The contract record: the kind of its conventional minimum.
    std::memcpy(pds::posto(r.data(), tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO), 2);
    pds::setLettera(r.data(), tc::TC_LIVELLO, lettera(busta, bu::BU_LIVELLO));
    c.tipoMinimale = fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, r.data(), 0) == 1
                         ? lettera(r.data(), tc::TC_TIPO_MINIMALE)
                         : ' ';
    // The minimum record: the conventional minimum, its days and the second minimum.
    c.minimaleContratto = leggiMinimiContratto(ctx, r) ? 1 : 0;
    if (c.minimaleContratto != 0) {
        sv(c.minimaleMensile, dec(r.data(), tc::TC_MINIMO_IMPORTO_MESE));
        sv(c.giorniMinimale, dec(r.data(), tc::TC_MINIMO_QUANTITA_MESE));
        sv(c.secondoMinimale, dec(r.data(), tc::TC_SECONDO_MINIMALE));
    }
    // The INPS data of the year: the pension ceiling and the first band.
    const int anno = pds::intero(busta, bu::BU_ANNO);
    r.assign(2048, '\0');
    if (fnLeggiTabellaBusta(anno, 0, 'A', ARCHIVIO_DINPS, r.data(), 1) == 1) {
        sv(c.massimaleL335, dec(r.data(), pds::dinps::DI_MASSIMALE_L335));
        sv(c.fasciaAnnua, dec(r.data(), pds::dinps::DI_PRIMA_FASCIA_ANNUA));
        sv(c.fasciaMensile, dec(r.data(), pds::dinps::DI_PRIMA_FASCIA_MENSILE));
    }
    r.assign(2048, '\0');
    if (fnLeggiTabellaBusta(1, 0, '1', ARCHIVIO_TABE, r.data(), 0) == 1)
        sv(c.aliquotaAggiuntiva, dec(r.data(), pds::tabe::TE_1_ALIQUOTA_CONTRIBUTO_AGGIUNTIVO));
    // The qualification's rates of the period.
    std::memcpy(c.aliquotaTotale, ctx->tabelle.aliquotaQualifica, 7);
    std::memcpy(c.aliquotaSgravio, ctx->tabelle.aliquotaSgravio[0], 7);
    std::memcpy(c.aliquotaDipendente, pds::posto(busta, bu::BU_ALIQUOTA), 7);
    std::memcpy(c.aliquotaDipendenteA, pds::posto(busta, bu::BU_ALIQUOTA), 7);
}

// ---------------------------------------------------------------------------------------------
// Minimums.

void sbMinimaleConvenzionale(CalcoloBustaContext* ctx) {
    sbCaricaValoriContributiINPS(ctx);
    const ContributiINPSContesto& c = ctx->contributiInps;
    char* busta = ctx->recordBusta;
    if (c.tipoMinimale == '2' || lettera(busta, bu::BU_SENZA_MINIMALE) == 'S') return;
    const Dec giorni = dec(busta, bu::BU_GG_ORE_MINIMALE);
    Dec m;
    if (giorni == cv(c.giorniMinimale)) {
        m = cv(c.minimaleMensile);
    } else {
        const Dec divisoreOrario = dec(ctx->anagraficaDipendente, dip::DIP_ORE_TEMPO_PIENO);
        Dec giornaliero;
        if (importoFisso(ctx) && !divisoreOrario.zero()) {
            std::vector<char> r;
            if (leggiMinimiContratto(ctx, r))
                giornaliero = dividi(dec(r.data(), tc::TC_MINIMO_IMPORTO_MESE), divisoreOrario);
        } else {
            giornaliero = dividi(cv(c.minimaleMensile), cv(c.giorniMinimale));
        }
        m = arrotonda(giornaliero * giorni, 1);
    }
    setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, m);
    setDec(busta, bu::BU_IMPONIBILE_1202, m);
    setDec(busta, bu::BU_BASE_SGRAVIO, m);
}

void sbCalcolaMinimaleINPSRiproporzionato(CalcoloBustaContext* ctx) {
    ContributiINPSContesto& c = ctx->contributiInps;
    const char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    sv(c.minimaleRiproporzionato, Dec{});
    if (lettera(busta, bu::BU_GENERE) == 'A' && !bustaAggiuntivaSola(busta) &&
        lettera(a, dip::DIP_BASE_ORE_AGGIUNTIVE) == '0')
        return;
    std::vector<char> r;
    if (!leggiMinimiContratto(ctx, r)) return;
    const Dec giorni = dec(busta, bu::BU_GG_ORE_MINIMALE);
    const bool contrattoOrario = !dec(r.data(), tc::TC_MINIMO_ORARIO).zero();
    Dec minimo;
    if (lettera(a, dip::DIP_ORE_DICHIARATE) == 'S' && contrattoOrario) {
        minimo = dec(r.data(), tc::TC_MINIMO_ORARIO) *
                 dec(ctx->datiNuovoConguaglio, ab::AB_NC_ORE_MESE);
    } else if (importoFisso(ctx)) {
        minimo = dec(r.data(), tc::TC_MINIMO_ORARIO) * giorni;
        std::vector<char> k(2048, ' ');
        std::memcpy(pds::posto(k.data(), tc::TC_CONTRATTO), pds::posto(busta, bu::BU_CONTRATTO),
                    2);
        pds::setLettera(k.data(), tc::TC_LIVELLO, lettera(busta, bu::BU_LIVELLO));
        if (lettera(r.data(), tc::TC_MINIMALE_GIORNALIERO_FISSI) == 'S' &&
            !dec(r.data(), tc::TC_MINIMO_GIORNALIERO).zero() &&
            fnLeggiTabellaBusta(0, 0, '1', ARCHIVIO_TABCO, k.data(), 0) == 1) {
            Dec settimanali = dec(ctx->datiNuovoConguaglio, ab::AB_NC_PAGA_ORARIA);
            if (lettera(a, dip::DIP_CLASSE_ORARIO) == 'I') settimanali = Dec::daIntero(6);
            const Dec orario =
                dividi(settimanali * dec(r.data(), tc::TC_MINIMO_GIORNALIERO),
                       dec(k.data(), tc::TC_ORE_SETTIMANALI));
            minimo = orario * giorni;
        }
    } else if (!dec(r.data(), tc::TC_MINIMO_MENSILE).zero() &&
               !dec(r.data(), tc::TC_MINIMO_GIORNALIERO).zero()) {
        const char tipoPaga = lettera(a, dip::DIP_CLASSE_ORARIO);
        if (tipoPaga == '1' || tipoPaga == '2')
            minimo = dec(r.data(), tc::TC_MINIMO_GIORNALIERO) * giorni;
        else
            minimo = dividi(dec(r.data(), tc::TC_MINIMO_MENSILE),
                            pds::dec(r.data(), tc::TC_SEZIONE_M_73, 0)) *
                     giorni;
    }
    sv(c.minimaleRiproporzionato, minimo + cv(c.imponibileCausali6));
}

void sbConfrontoMinimaleRiproporzionato(CalcoloBustaContext* ctx) {
    ContributiINPSContesto& c = ctx->contributiInps;
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    const bool orario = lettera(a, dip::DIP_ORE_DICHIARATE) == 'S';
    if (orario ? (dec(ctx->datiNuovoConguaglio, ab::AB_NC_ORE_MESE).zero() ||
                  dec(ctx->altriDatiBusta, ab::AB_QUANTITA_CONTRATTO_MESE).zero())
               : dec(busta, bu::BU_GG_ORE_MINIMALE).zero())
        sv(c.minimaleRiproporzionato, Dec{});
    const char genere = lettera(busta, bu::BU_GENERE);
    if (genere == 'B' || bustaAggiuntivaSola(busta) ||
        lettera(a, dip::DIP_BASE_ORE_AGGIUNTIVE) != '0') {
        const Dec minimo = cv(c.minimaleRiproporzionato);
        const Dec contrattuale = cv(c.retribuzioneContrattuale);
        setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, std::max(minimo, contrattuale));
        pds::setLettera(busta, bu::BU_BASE_MINIMALE, minimo >= contrattuale ? 'M' : 'C');
    }
    const Dec imponibile = dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    if (imponibile > dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO) &&
        lettera(busta, bu::BU_SENZA_MINIMALE) != 'S') {
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, imponibile);
        const Dec arrotondato = arrotonda(imponibile, 1);
        setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, arrotondato);
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, arrotondato);
        setDec(busta, bu::BU_IMPONIBILE_1202, arrotondato);
        if (dec(busta, bu::BU_BASE_SGRAVIO) > Dec{})
            setDec(busta, bu::BU_BASE_SGRAVIO, arrotondato);
    } else {
        pds::setLettera(busta, bu::BU_BASE_MINIMALE, 'F');
        setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE));
        setDec(busta, bu::BU_IMPONIBILE_1202, arrotonda(dec(busta, bu::BU_IMPONIBILE_1202), 1));
        setDec(busta, bu::BU_BASE_SGRAVIO, arrotonda(dec(busta, bu::BU_BASE_SGRAVIO), 1));
    }
}

void sbApplicaMinimaleINPS(CalcoloBustaContext* ctx, char* altriDati) {
    sbCaricaValoriContributiINPS(ctx);
    const ContributiINPSContesto& c = ctx->contributiInps;
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    // 1. Fringe benefits withheld in kind and item 10527 stand in the unrounded base meanwhile.
    Dec v;
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        const char* riga = ctx->righeCausali[n];
        const bool frbeco = pds::testo(riga, rcb::RCB_PERSONALIZZAZIONE) == "FRBECO" &&
                            lettera(riga, rcb::RCB_SEGNO) == '-' &&
                            lettera(riga, rcb::RCB_CODICE_PREVIDENZIALE) == '1';
        if (frbeco || codiceRiga(ctx, n) == 10527) v += dec(riga, rcb::RCB_IMPORTO_UNITARIO);
    }
    if (!v.zero()) {
        v -= Dec::carica(ctx->valutazione.baseContributivaNegativa, 7);
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
               dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO) + v);
    }
    // 2.
    setDec(altriDati, ab::AB_IMPONIBILE_INPS_NON_ARROTONDATO,
           dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE));
    const auto fine = [&] {
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO,
               dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO) - v);
    };
    const char genere = lettera(busta, bu::BU_GENERE);
    const Dec minimoMensile = cv(c.minimaleMensile);
    // 3. Pay codes beginning 'A': the contractual pay is the minimum.
    if (ctx->tabelle.codiceRetribuzioneQualifica[0] == 'A') {
        const bool applica = genere == 'B' || bustaAggiuntivaSola(busta) ||
                             lettera(a, dip::DIP_BASE_ORE_AGGIUNTIVE) == '1';
        const Dec contrattuale = cv(c.retribuzioneContrattuale);
        if (applica && dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO) < contrattuale &&
            lettera(busta, bu::BU_SENZA_MINIMALE) != 'S') {
            pds::setLettera(busta, bu::BU_BASE_MINIMALE, 'C');
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, contrattuale);
            const Dec arrotondato = arrotonda(contrattuale, 1);
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, arrotondato);
            setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, arrotondato);
            setDec(busta, bu::BU_IMPONIBILE_1202, arrotondato);
            if (dec(busta, bu::BU_BASE_SGRAVIO) > Dec{})
                setDec(busta, bu::BU_BASE_SGRAVIO, arrotondato);
        } else {
            pds::setLettera(busta, bu::BU_BASE_MINIMALE, 'F');
            setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI,
                   dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE));
            if (dec(busta, bu::BU_IMPONIBILE_1202) > Dec{})
                setDec(busta, bu::BU_IMPONIBILE_1202,
                       arrotonda(dec(busta, bu::BU_IMPONIBILE_1202), 1));
        }
        fine();
        return;
    }
    // 4. The days the minimum covers.
    std::vector<char> minimi;
    const bool contrattoOrario = leggiMinimiContratto(ctx, minimi) &&
                                 !dec(minimi.data(), tc::TC_MINIMO_ORARIO).zero();
    Dec giorni = dec(busta, bu::BU_GG_ORE_MINIMALE);
    if (lettera(a, dip::DIP_ORE_DICHIARATE) == 'S' && contrattoOrario)
        giorni = dec(altriDati, ab::AB_QUANTITA_CONTRATTO_MESE).zero()
                     ? Dec{}
                     : dec(ctx->datiNuovoConguaglio, ab::AB_NC_ORE_MESE);
    const std::string_view codiceContributo(ctx->tabelle.tipoContribuzione, 2);
    const bool senzaAliquote = dec(busta, bu::BU_ALIQUOTA).zero() &&
                               dec(busta, bu::BU_ALIQUOTA_2).zero();
    const bool codice19o29 = codiceContributo == "19" || codiceContributo == "29";
    if (!giorni.zero() && !(minimoMensile > Dec{})) {
        // 4.1 The INPS minimum wage re-proportioned to the month.
        sbCalcolaMinimaleINPSRiproporzionato(ctx);
        sbConfrontoMinimaleRiproporzionato(ctx);
        if (!(senzaAliquote && !codice19o29)) {
            fine();
            return;
        }
    } else if (!minimoMensile.zero() && lettera(busta, bu::BU_SENZA_MINIMALE) != 'S') {
        // 4.2 The conventional minimum.
        pds::setLettera(busta, bu::BU_BASE_MINIMALE, 'M');
        Dec x;
        if (dec(busta, bu::BU_GG_ORE_MINIMALE) == cv(c.giorniMinimale)) {
            x = minimoMensile;
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, x);
        } else {
            const Dec divisoreOrario = dec(a, dip::DIP_ORE_TEMPO_PIENO);
            if (importoFisso(ctx) && !divisoreOrario.zero()) {
                std::vector<char> r;
                if (leggiMinimiContratto(ctx, r))
                    x = dividi(dec(r.data(), tc::TC_MINIMO_IMPORTO_MESE), divisoreOrario) *
                        dec(busta, bu::BU_GG_ORE_MINIMALE);
            } else {
                x = dividi(minimoMensile, cv(c.giorniMinimale)) *
                    dec(busta, bu::BU_GG_ORE_MINIMALE);
            }
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, x);
        }
        x = arrotonda(x, 1);
        setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, x);
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, x);
        setDec(busta, bu::BU_BASE_SGRAVIO, x);
    } else {
        // 4.3 The pay itself.
        pds::setLettera(busta, bu::BU_BASE_MINIMALE, 'F');
        setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE));
        if (genere == 'B' || bustaAggiuntivaSola(busta)) {
            ContributiINPSContesto& w = ctx->contributiInps;
            sv(w.minimaleRiproporzionato, Dec{});
            sbConfrontoMinimaleRiproporzionato(ctx);
        }
    }
    // 5.
    if (!senzaAliquote) {
        if (dec(busta, bu::BU_IMPONIBILE_1202) > Dec{})
            setDec(busta, bu::BU_IMPONIBILE_1202, arrotonda(dec(busta, bu::BU_IMPONIBILE_1202), 1));
    } else if (!codice19o29) {
        setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, Dec{});
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, Dec{});
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, Dec{});
        setDec(altriDati, ab::AB_IMPONIBILE_INPS_NON_ARROTONDATO, Dec{});
    }
    fine();
}

int sbMinimaleRetribuzioneEffettiva(CalcoloBustaContext* ctx) {
    sbCaricaValoriContributiINPS(ctx);
    ContributiINPSContesto& c = ctx->contributiInps;
    char* busta = ctx->recordBusta;
    const char* a = ctx->anagraficaDipendente;
    if (fnRetribuzioneEffettivaMese(ctx, c.retribuzioneEffettiva) != 0) return 1;
    const Dec effettiva = cv(c.retribuzioneEffettiva);
    const Dec giorni = dec(busta, bu::BU_GG_ORE_MINIMALE);
    Dec m = giorni == cv(c.giorniMinimale)
                ? cv(c.minimaleMensile)
                : dividi(cv(c.minimaleMensile), cv(c.giorniMinimale)) * giorni;
    if (lettera(a, dip::DIP_ECCEDENZA_MASSIMALE) == 'S' && effettiva >= m) m = effettiva;
    m = arrotonda(m, 1);
    setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, m);
    setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, m);
    const Dec sgravio = cv(c.aliquotaSgravio);
    setDec(busta, bu::BU_RITENUTE_INPS,
           arrotonda(percento(m, dec(busta, bu::BU_ALIQUOTA) - sgravio), 0));
    Dec m2 = effettiva;
    if (lettera(busta, bu::BU_SENZA_MINIMALE) != 'S') {
        m2 = dividi(cv(c.secondoMinimale), cv(c.giorniMinimale)) * giorni;
        if (lettera(a, dip::DIP_ECCEDENZA_MASSIMALE) == 'S' && effettiva >= m2) m2 = effettiva;
    }
    m2 = arrotonda(m2, 1);
    setDec(busta, bu::BU_IMPONIBILE_MASSIMALE, m2);
    setDec(busta, bu::BU_RITENUTE_INPS,
           dec(busta, bu::BU_RITENUTE_INPS) + arrotonda(percento(m2, sgravio), 0));
    const char flag232 = lettera(a, dip::DIP_TIPO_DIPENDENTE);
    if (flag232 != 'N' && lettera(a, dip::DIP_REGIME_COOPERATIVA) == 'S')
        setDec(busta, bu::BU_BASE_SGRAVIO_C,
               std::max(dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI),
                        dec(busta, bu::BU_IMPONIBILE_MASSIMALE)));
    return 0;
}

// ---------------------------------------------------------------------------------------------
// The pension ceiling and the additional contribution.

void fnAliquoteEccedenzaMassimale(CalcoloBustaContext* ctx, char* /*altriDati*/,
                                  char* aliquotaTotale, char* aliquotaDipendente) {
    Dec{}.salva(aliquotaTotale, 7);
    Dec{}.salva(aliquotaDipendente, 7);
    std::vector<char> q;
    if (!leggiQualificaPeriodo(ctx, q)) return;
    const char* nc = ctx->datiNuovoConguaglio;
    std::vector<char> elemento(2048, '\0');
    const bool trovato = labor::files::fnLAVTrovaDecorrenzaW32(
                             pds::intero(nc, ab::AB_NC_SETTORE), pds::intero(nc, ab::AB_NC_FASCIA),
                             pds::posto(ctx->recordBusta, bu::BU_DATA), elemento.data()) > 0;
    // The solidarity fund's rates over the ceiling belong to the fund step; none here.
    const Dec ivsTotale = trovato ? dec(elemento.data(), pds::idsett::IS_ALIQUOTA_IVS)
                                  : dec(q.data(), tq::TQ_ALIQUOTA_1_BASE);
    const Dec ivsDipendente = trovato
                                  ? dec(elemento.data(), pds::idsett::IS_ALIQUOTA_IVS_DIPENDENTE)
                                  : dec(q.data(), tq::TQ_ALIQUOTA_2_BASE);
    const Dec dipendente = dec(q.data(), tq::TQ_ALIQUOTA_LAVORATORE) - ivsDipendente;
    const Dec totale = dec(q.data(), tq::TQ_RIFERIMENTO_PRIMO) - ivsTotale;
    std::max(totale, Dec{}).salva(aliquotaTotale, 7);
    std::max(dipendente, Dec{}).salva(aliquotaDipendente, 7);
}

void sbMassimaleL335Busta(CalcoloBustaContext* ctx, char* altriDati, char* eccedenza,
                          char* contributo) {
    sbCaricaValoriContributiINPS(ctx);
    const ContributiINPSContesto& c = ctx->contributiInps;
    char* busta = ctx->recordBusta;
    char* sb = ctx->datiSBuste;
    for (const pds::Campo* f :
         {&bu::BU_ECCEDENZA_MASSIMALE_VOCI, &bu::BU_ECCEDENZA_MASSIMALE,
          &bu::BU_COPIA_ECCEDENZA_MASSIMALE_VOCI, &bu::BU_COPIA_ECCEDENZA_MASSIMALE,
          &bu::BU_ALIQUOTA_DIPENDENTE_MASSIMALE, &bu::BU_ALIQUOTA_MASSIMALE})
        setDec(busta, *f, Dec{});
    Dec a, b;
    const Dec massimale = cv(c.massimaleL335);
    char scheda[2048] = {};
    const char* an = ctx->anagraficaDipendente;
    const bool conScheda =
        labor::files::fnLAVAccessoNumericaDipendentiW32(scheda, pds::intero(an, dip::DIP_ANNO),
                                                        pds::intero(an, dip::DIP_NUMERO), 1,
                                                        1) == 0;
    if (conScheda && !massimale.zero()) {
        // 3-5. The year's INPS base up to and with this payslip.
        Dec y = pds::dec(scheda, pds::numerica::NU_IMPONIBILE_INPS_2) +
                pds::dec(scheda, pds::numerica::NU_IMPONIBILE_INPS);
        char t1[7], t2[7];
        if (fnSommaImportiBusteAnno(ctx, busta, t1, t2, "AB") == 0) y += Dec::carica(t1, 7);
        const Dec esclusa = sb != nullptr ? dec(sb, pds::sbuste::SB_IMPONIBILE_SGRAVATO) : Dec{};
        y += dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) - esclusa;
        // 7. Above the ceiling.
        if (y > massimale) {
            char totale[7], dipendente[7];
            fnAliquoteEccedenzaMassimale(ctx, altriDati, totale, dipendente);
            setDec(busta, bu::BU_ALIQUOTA_MASSIMALE, Dec::carica(totale, 7));
            setDec(busta, bu::BU_ALIQUOTA_DIPENDENTE_MASSIMALE, Dec::carica(dipendente, 7));
            const Dec x = std::min(y - massimale, dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI));
            Dec voci;
            for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
                const char* riga = ctx->righeCausali[n];
                const Dec importo = dec(riga, rcb::RCB_IMPORTO);
                if (lettera(riga, rcb::RCB_CODICE_PREVIDENZIALE) != '0' &&
                    lettera(riga, rcb::RCB_PARTE_RIPARTO) == 'A' && importo >= Dec{})
                    voci += importo;
            }
            voci = arrotonda(voci, 0);
            const Dec nonCoperta = x >= voci ? x - voci : Dec{};
            setDec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI, nonCoperta);
            setDec(busta, bu::BU_ECCEDENZA_MASSIMALE, x);
            // The excess leaves the base once: adding the part not covered by pay items to
            // the whole excess would take it out twice and charge the IVS below the ceiling.
            a = x;
            b = arrotonda(percento(a, Dec::carica(dipendente, 7)), 0);
        }
    }
    // 8. Excesses carried by the S record from earlier payslips.
    if (sb != nullptr) {
        const Dec portate =
            dec(sb, pds::sbuste::SB_ECCEDENZA_2) + dec(sb, pds::sbuste::SB_ECCEDENZA_3);
        if (!portate.zero()) {
            char totale[7], dipendente[7];
            fnAliquoteEccedenzaMassimale(ctx, altriDati, totale, dipendente);
            setDec(busta, bu::BU_ALIQUOTA_MASSIMALE, Dec::carica(totale, 7));
            setDec(busta, bu::BU_ALIQUOTA_DIPENDENTE_MASSIMALE, Dec::carica(dipendente, 7));
            a += portate;
            b += arrotonda(percento(portate, Dec::carica(dipendente, 7)), 0);
        }
    }
    // 9. The copies that stay.
    setDec(busta, bu::BU_COPIA_ECCEDENZA_MASSIMALE_VOCI,
           dec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI));
    setDec(busta, bu::BU_COPIA_ECCEDENZA_MASSIMALE, dec(busta, bu::BU_ECCEDENZA_MASSIMALE));
    // 10. Without the employee's ceiling option nothing is taken out of the base.
    if (lettera(an, dip::DIP_MASSIMALE_L335) != 'S') {
        for (const pds::Campo* f :
             {&bu::BU_ECCEDENZA_MASSIMALE_VOCI, &bu::BU_ECCEDENZA_MASSIMALE,
              &bu::BU_ALIQUOTA_DIPENDENTE_MASSIMALE, &bu::BU_ALIQUOTA_MASSIMALE})
            setDec(busta, *f, Dec{});
        a = Dec{};
        b = Dec{};
    }
    a.salva(eccedenza, 7);
    b.salva(contributo, 7);
}

void fnControlloMassimaleL335(CalcoloBustaContext* ctx) {
    sbCaricaValoriContributiINPS(ctx);
    ContributiINPSContesto& c = ctx->contributiInps;
    const char* busta = ctx->recordBusta;
    if (!soggettoMassimale(ctx) || cv(c.massimaleL335).zero()) return;
    std::vector<char> q(2048, '\0');
    if (fnLeggiTabellaBusta(pds::intero(busta, bu::BU_QUALIFICA), 0, '2', ARCHIVIO_TABQU, q.data(),
                            0) != 1)
        return;
    const std::string massimale = importoTesto(cv(c.massimaleL335));
    const Dec eccedenze =
        dec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI) + dec(busta, bu::BU_ECCEDENZA_MASSIMALE);
    const char* nc = ctx->datiNuovoConguaglio;
    std::vector<char> elemento(2048, '\0');
    const bool settore = labor::files::fnLAVTrovaDecorrenzaW32(
                             pds::intero(nc, ab::AB_NC_SETTORE), pds::intero(nc, ab::AB_NC_FASCIA),
                             pds::posto(busta, bu::BU_DATA), elemento.data()) > 0;
    if (!eccedenze.zero() && !settore &&
        (dec(q.data(), tq::TQ_ALIQUOTA_1_BASE).zero() ||
         dec(q.data(), tq::TQ_ALIQUOTA_2_BASE).zero()) &&
        c.avvisoMassimaleAliquote == 0) {
        c.avvisoMassimaleAliquote = 1;
        const std::string testo =
            "E' stato superato il massimale contributivo pensionistico L.335/95, che attualmente "
            "\xe8 di euro " +
            massimale +
            ".\nPer il corretto calcolo dei contributi, sull'imponibile eccedente tale massimale, "
            "occorre indicare le relative aliquote sulla qualifica del dipendente.";
        fnMessaggioBusta(10, 11, 0, 12, testo.c_str());
    }
    const Dec copie = dec(busta, bu::BU_COPIA_ECCEDENZA_MASSIMALE_VOCI) +
                      dec(busta, bu::BU_COPIA_ECCEDENZA_MASSIMALE);
    if (lettera(ctx->anagraficaDipendente, dip::DIP_MASSIMALE_L335) != 'S' && !copie.zero() &&
        c.avvisoMassimaleOpzione == 0) {
        c.avvisoMassimaleOpzione = 1;
        const std::string testo =
            "E' stato superato il massimale contributivo pensionistico L.335/95, che attualmente "
            "\xe8 di euro " +
            massimale +
            ".\nVerificare se necessario continuare a calcolare la contribuzione previdenziale "
            "IVS sull'imponibile eccedente detto massimale.\nNel caso in cui non si voglia "
            "calcolare, selezionare la casella \"Massimale L.335/95\" posta sulla scheda "
            "anagrafica del dipendente.";
        fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
    }
}

namespace {

// The part of a month's INPS base above the monthly band: the room left under the L.335/95
// ceiling, the bases of the earlier payslips of the month and the band correction carried on
// the payslip (+985) taken into account. The correction is restored before returning.
Dec eccedenzaFasciaMensile(CalcoloBustaContext* ctx, Dec imponibile) {
    const ContributiINPSContesto& c = ctx->contributiInps;
    char* busta = ctx->recordBusta;
    const Dec fascia = cv(c.fasciaMensile);
    // 2. The room left under the ceiling.
    Dec spazio = imponibile;
    if (!dec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI).zero() ||
        !dec(busta, bu::BU_ECCEDENZA_MASSIMALE).zero()) {
        char scheda[2048] = {};
        const char* an = ctx->anagraficaDipendente;
        Dec anno;
        if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda, pds::intero(an, dip::DIP_ANNO),
                                                            pds::intero(an, dip::DIP_NUMERO), 1,
                                                            1) == 0)
            anno = pds::dec(scheda, pds::numerica::NU_IMPONIBILE_INPS) +
                   pds::dec(scheda, pds::numerica::NU_IMPONIBILE_INPS_2);
        char t1[7], t2[7];
        if (fnSommaImportiBusteAnno(ctx, busta, t1, t2, "AB") == 0) anno += Dec::carica(t1, 7);
        spazio = std::max(cv(c.massimaleL335) - anno - fascia, Dec{});
    }
    // 3.
    const Dec correzione = dec(busta, bu::BU_CORREZIONE_FASCIA);
    const Dec ridotta = correzione - cv(c.correzioneFascia);
    char p0[7];
    fnImponibileBusteStessoMese(ctx, busta, p0);
    const Dec t = imponibile + Dec::carica(p0, 7) - ridotta;
    // 4.
    Dec eccedente;
    if (t >= fascia) {
        eccedente = t + ridotta - fascia;
    } else if (t + ridotta >= fascia) {
        eccedente = t + ridotta - fascia;
    }
    setDec(busta, bu::BU_CORREZIONE_FASCIA, correzione);
    return std::max(std::min({eccedente, imponibile, spazio}), Dec{});
}

// Whether the employee owes the additional contribution at all.
bool conContributoAggiuntivo(const CalcoloBustaContext* ctx) {
    const ContributiINPSContesto& c = ctx->contributiInps;
    return !(cv(c.aliquotaTotale).zero() && cv(c.aliquotaDipendente).zero()) &&
           lettera(ctx->anagraficaDipendente, dip::DIP_CONTRIBUTO_AGGIUNTIVO_IVS) != 'N' &&
           soggettoMassimale(ctx);
}

}  // namespace

void sbContributoAggiuntivoMensile(CalcoloBustaContext* ctx) {
    sbCaricaValoriContributiINPS(ctx);
    const ContributiINPSContesto& c = ctx->contributiInps;
    char* busta = ctx->recordBusta;
    if (!conContributoAggiuntivo(ctx)) return;
    setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, Dec{});
    setDec(busta, bu::BU_IMPORTO_DATI_INPS, Dec{});
    const Dec eccedente = eccedenzaFasciaMensile(ctx, dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI));
    setDec(busta, bu::BU_IMPORTO_DATI_INPS, eccedente);
    setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE,
           arrotonda(percento(eccedente, cv(c.aliquotaAggiuntiva)), 0));
}

void sbContributoAggiuntivoCorretto(CalcoloBustaContext* ctx) {
    sbCaricaValoriContributiINPS(ctx);
    const ContributiINPSContesto& c = ctx->contributiInps;
    ContributoAggiuntivoCorrettoContesto& k = ctx->aggiuntivoCorretto;
    for (char(*v)[7] : {&k.imponibileMese, &k.eccedenteMese, &k.aggiuntivoMese, &k.contributoMese})
        sv(*v, Dec{});
    if (!conContributoAggiuntivo(ctx)) return;
    const Dec imponibile = std::max(
        dec(ctx->recordBusta, bu::BU_IMPONIBILE_CONTRIBUTI) - cv(c.secondaCorrezione), Dec{});
    char aliquota[7];
    fnAliquotaDipendenteNetta(ctx, aliquota);
    const Dec eccedente = eccedenzaFasciaMensile(ctx, imponibile);
    const Dec aggiuntivo = arrotonda(percento(eccedente, cv(c.aliquotaAggiuntiva)), 0);
    sv(k.imponibileMese, imponibile);
    sv(k.eccedenteMese, eccedente);
    sv(k.aggiuntivoMese, aggiuntivo);
    sv(k.contributoMese, arrotonda(percento(imponibile, Dec::carica(aliquota, 7)), 0) + aggiuntivo);
}

void sbContributoAggiuntivoAnnualeCorretto(CalcoloBustaContext* ctx, const char* imponibileAnnuo,
                                           const char* trattenuto) {
    sbCaricaValoriContributiINPS(ctx);
    const ContributiINPSContesto& c = ctx->contributiInps;
    ContributoAggiuntivoCorrettoContesto& k = ctx->aggiuntivoCorretto;
    const Dec base = Dec::carica(imponibileAnnuo, 7) - cv(c.secondaCorrezione);
    const Dec giaTrattenuto = Dec::carica(trattenuto, 7);
    const Dec fascia = cv(c.fasciaAnnua);
    Dec eccedente, dovuto;
    if (base > fascia) {
        eccedente = base - fascia;
        dovuto = arrotonda(percento(eccedente, cv(c.aliquotaAggiuntiva)), 0);
    }
    sv(k.eccedenteAnno, eccedente);
    sv(k.aggiuntivoAnno, dovuto);
    sv(k.conguaglioAnno, dovuto - giaTrattenuto);
}

void sbImponibileAnnualeIVS(CalcoloBustaContext* ctx, char* /*altriDati*/, int /*flag*/) {
    sbCaricaValoriContributiINPS(ctx);
    const ContributiINPSContesto& c = ctx->contributiInps;
    char* busta = ctx->recordBusta;
    if (pds::intero(busta, bu::BU_NUMERO) != 0 || ctx->modoCalcolo != 0 ||
        lettera(ctx->anagraficaDipendente, dip::DIP_CONTRIBUTO_AGGIUNTIVO_IVS) == 'N' ||
        !soggettoMassimale(ctx))
        return;
    setDec(busta, bu::BU_ECCEDENZA_FASCIA_ANNUA, Dec{});
    setDec(busta, bu::BU_CONGUAGLIO_DATI_INPS, Dec{});
    setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_ANNUO, Dec{});
    // 2. The year's base and the additional contribution already charged.
    char scheda[2048] = {};
    const char* an = ctx->anagraficaDipendente;
    Dec annuo, trattenuto;
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(scheda, pds::intero(an, dip::DIP_ANNO),
                                                        pds::intero(an, dip::DIP_NUMERO), 1,
                                                        1) == 0) {
        annuo = pds::dec(scheda, pds::numerica::NU_IMPONIBILE_INPS) +
                pds::dec(scheda, pds::numerica::NU_IMPONIBILE_INPS_2);
        trattenuto = pds::dec(scheda, pds::numerica::NU_CONTRIBUTO_AGGIUNTIVO) +
                     pds::dec(scheda, pds::numerica::NU_CONTRIBUTO_AGGIUNTIVO_2);
    }
    annuo += dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    char t1[7], t2[7];
    if (fnSommaImportiBusteAnno(ctx, busta, t1, t2, "AB") == 0) {
        annuo += Dec::carica(t1, 7);
        trattenuto += Dec::carica(t2, 7);
    }
    annuo -= cv(c.recuperoFringeBenefit);
    // 3. Within the ceiling for an employee who chose it.
    if (lettera(an, dip::DIP_MASSIMALE_L335) == 'S' && !cv(c.massimaleL335).zero() &&
        annuo > cv(c.massimaleL335))
        annuo = cv(c.massimaleL335);
    // 4-5. The excess over the annual band and its contribution against what was charged; the
    // same on the base less the second correction when one is set.
    if (!cv(c.secondaCorrezione).zero()) {
        char a[7], t[7];
        annuo.salva(a, 7);
        trattenuto.salva(t, 7);
        sbContributoAggiuntivoAnnualeCorretto(ctx, a, t);
    }
    const Dec base = annuo - dec(busta, bu::BU_CORREZIONE_FASCIA);
    const Dec fascia = cv(c.fasciaAnnua);
    Dec conguaglio;
    if (base > fascia) {
        const Dec eccedente = base - fascia;
        setDec(busta, bu::BU_ECCEDENZA_FASCIA_ANNUA, eccedente);
        const Dec dovuto = arrotonda(percento(eccedente, cv(c.aliquotaAggiuntiva)), 0);
        setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_ANNUO, dovuto);
        conguaglio = dovuto - trattenuto;
    } else {
        conguaglio = -trattenuto;
    }
    setDec(busta, bu::BU_CONGUAGLIO_DATI_INPS, conguaglio);
    // 6. The month's additional contribution gives way to the year's balance.
    setDec(busta, bu::BU_RITENUTE_INPS,
           dec(busta, bu::BU_RITENUTE_INPS) - dec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE) +
               conguaglio);
    setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, conguaglio);
}

// ---------------------------------------------------------------------------------------------
// Totals of other payslips.

int fnSommaImportiBusteAnno(CalcoloBustaContext* /*ctx*/, const char* busta, char* totale1,
                            char* totale2, const char* generi) {
    TotaliAnno t;
    const int rc = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), generi, -1,
        pds::intero(busta, bu::BU_MESE), lettera(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), 0, sommaBusta, &t);
    t.imponibile.salva(totale1, 7);
    t.aggiuntivo.salva(totale2, 7);
    return rc < 0 ? -1 : 0;
}

int fnImponibileBusteStessoMese(CalcoloBustaContext* ctx, const char* busta, char* totale) {
    TotaliAnno t;
    std::pair<TotaliAnno*, const CalcoloBustaContext*> stato(&t, ctx);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int rc = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
        mese, lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        [](char* altra, void* dati) {
            auto* s = static_cast<std::pair<TotaliAnno*, const CalcoloBustaContext*>*>(dati);
            // In an opened payslip the base payslip is not added for an additional payslip
            // paid with it.
            const char* corrente = s->second->recordBusta;
            if (s->second->modoCalcolo == 1 && lettera(altra, bu::BU_GENERE) == 'B' &&
                lettera(corrente, bu::BU_GENERE) == 'A' && !bustaAggiuntivaSola(corrente))
                return 3;
            s->first->imponibile += dec(altra, bu::BU_IMPONIBILE_CONTRIBUTI);
            return 1;
        },
        &stato);
    t.imponibile.salva(totale, 7);
    if (rc < 0) {
        sbErroreBusta(99, "Errore <2> in apertura archivio: buste");
        return -1;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Union dues.

void sbRegistraTrattenutaSindacale(CalcoloBustaContext* ctx, char* altriDati, const char* riga) {
    if (lettera(ctx->recordBusta, bu::BU_STATO_RAPPORTO) == '2') return;
    const Dec importoRiga = dec(riga, rcb::RCB_IMPORTO);
    if (lettera(riga, rcb::RCB_TIPO) == 'P' && importoRiga.zero()) return;
    for (int slot = 0; slot < 6; ++slot) {
        if (!dec(altriDati, ab::AB_QUOTE_SINDACALI, slot).zero()) continue;
        setDec(altriDati, ab::AB_QUOTE_SINDACALI, arrotonda(-importoRiga, 0), slot);
        int sindacato = pds::intero(ctx->datiSupplementariDipendente, pds::dipa::DA_SINDACATO);
        if (sindacato == 0) {
            std::vector<char> definizione(2048, '\0');
            const int codice = leggiParola(riga, rcb::RCB_CODICE);
            if (fnLeggiTabellaBusta(codice, 0, ' ', "/usr/pag/base/causa", definizione.data(),
                                    0) == 1)
                sindacato = pds::intero(definizione.data(), pds::causa::CA_SINDACATO);
        }
        pds::setIntero(altriDati, ab::AB_SINDACATI, sindacato, slot);
        return;
    }
}

void sbTotaliSindacaliCausale(CalcoloBustaContext* ctx, int n) {
    const char* r = ctx->righeCausali[n];
    if (ctx->altriDatiBusta == nullptr || !(pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, "TRSIN") ||
                                            pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, "TRSFIS")))
        return;
    sbRegistraTrattenutaSindacale(ctx, ctx->altriDatiBusta, r);
}

void sbCalcolaTrattenutaSindacale(CalcoloBustaContext* ctx, char* altriDati) {
    for (int slot = 0; slot < 6; ++slot) {
        setDec(altriDati, ab::AB_QUOTE_SINDACALI, Dec{}, slot);
        setDec(altriDati, ab::AB_SINDACALI_SECONDI, Dec{}, slot);
        pds::setIntero(altriDati, ab::AB_SINDACATI, 0, slot);
    }
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        char* riga = ctx->righeCausali[n];
        if (lettera(riga, rcb::RCB_TIPO) != 'P' ||
            pds::testo(riga, rcb::RCB_PERSONALIZZAZIONE) != "TRSIN ")
            continue;
        const Dec base = dec(riga, rcb::RCB_IMPORTO_UNITARIO);
        const Dec aliquota = dec(riga, rcb::RCB_PERCENTUALE);
        const Dec quantita = dec(riga, rcb::RCB_ORE);
        Dec v = !aliquota.zero()   ? percento(base, aliquota)
                : !quantita.zero() ? base * quantita
                                   : base;
        if (lettera(riga, rcb::RCB_SEGNO) == '-') v = -v;
        setDec(riga, rcb::RCB_IMPORTO, arrotonda(v, 0));
        sbRegistraTrattenutaSindacale(ctx, altriDati, riga);
    }
}

// ---------------------------------------------------------------------------------------------
// The driver.

namespace {

// What the driver's steps share: the records of the calculation, the payslip's kind, and the
// figures a step leaves for the later ones. Amounts handed to other routines are 7-byte
// decimals: the work base W, the excess A over the ceiling and its contribution B, the month's
// reduction X and the two exempted pension-fund totals D1 and D2.
struct DriverContributi {
    DriverContributi(CalcoloBustaContext* contesto, char* altri)
        : ctx(contesto),
          altriDati(altri),
          busta(contesto->recordBusta),
          nc(contesto->datiNuovoConguaglio),
          an(contesto->anagraficaDipendente),
          c(contesto->contributiInps) {}

    CalcoloBustaContext* ctx;
    char* altriDati;
    char* busta;
    char* nc;
    const char* an;
    ContributiINPSContesto& c;
    char genere = ' ';
    bool principale = false;
    bool posizione5 = false;
    // The social-security base kept when the base is moved to a later payslip (C), and the flag
    // F of a base moved to zero.
    Dec copiaImponibile;
    bool baseAzzerata = false;
    bool conAliquote = false;
    bool conMinimale = false;
    Dec w;
    Dec soggette5;
    bool conImportoDaAggiungere = false;
    char base[7] = {};
    char eccedenza[7] = {};
    char contributoEccedenza[7] = {};
    char riduzioneMese[7] = {};
    char totaleFondo1[7] = {};
    char totaleFondo2[7] = {};
};

void aggiungiRitenute(DriverContributi& d, Dec importo) {
    setDec(d.busta, bu::BU_RITENUTE_INPS, dec(d.busta, bu::BU_RITENUTE_INPS) + importo);
}

// 2. The qualification row of the period and its two once-only warnings.
void avvisiQualifica(DriverContributi& d) {
    std::vector<char> q;
    if (!leggiQualificaPeriodo(d.ctx, q)) return;
    ContributiINPSContesto& c = d.c;
    const int settore = pds::intero(q.data(), tq::TQ_SETTORE);
    const int fascia = pds::intero(q.data(), tq::TQ_FASCIA);
    if (c.avvisoSettore == 0 && settore > 0 && fascia > 0) {
        const int trovato = labor::files::fnLAVTrovaDecorrenzaW32(
            settore, fascia, pds::posto(d.busta, bu::BU_DATA), nullptr);
        if (trovato == 0)
            fnMessaggioBusta(
                10, 11, 0, 12,
                "Per la tabella identificativo settore associata alla qualifica del dipendente "
                "non sono stati trovati elementi con 'Decorrenza' precedente alla data di "
                "retribuzione della busta paga. Saranno applicate le aliquote contributive con "
                "'Decorrenza' pi\xf9 remota.");
        else if (trovato < 0)
            fnMessaggioBusta(
                10, 11, 0, 12,
                "Per la tabella identificativo settore associata alla qualifica del dipendente "
                "non sono stati trovati elementi. Di conseguenza, saranno applicate le aliquote "
                "contributive presenti nella scheda 'Aliquote' della qualifica del dipendente.");
        if (trovato <= 0) c.avvisoSettore = 1;
    }
    const int classe = pds::intero(q.data(), tq::TQ_CLASSE_INPS);
    const bool senzaTabella =
        classe == 37 || classe == 38 || classe == 39 || classe == 40 || classe == 99;
    if (d.ctx->modoCalcolo == 0 && pds::intero(d.nc, ab::AB_NC_FASCIA) == 0 &&
        c.avvisoQualifica == 0 && !senzaTabella) {
        c.avvisoQualifica = 1;
        if (!dec(q.data(), tq::TQ_RIFERIMENTO_PRIMO).zero()) {
            std::string descrizione(pds::posto(q.data(), tq::TQ_DESCRIZIONE), 20);
            descrizione.erase(descrizione.find_last_not_of(' ') + 1);
            descrizione.erase(0, std::min(descrizione.find_first_not_of(' '),
                                          descrizione.size()));
            char testo[320];
            std::snprintf(testo, sizeof testo,
                          "Alla qualifica del dipendente (codice: %d - %s) non risulta "
                          "associata alcuna tabella identificativo settore.\nOccorre inserire "
                          "detta tabella per il corretto funzionamento della procedura.",
                          pds::intero(q.data(), tq::TQ_CODICE), descrizione.c_str());
            fnMessaggioBusta(0, 0, 0, 12, testo);
        }
    }
}

// 3-4. A negative gross pay carries no contribution base; the contribution and the figures of
// the fund steps start from zero, and so does a manager's solidarity on the work base: the
// managers' step writes it only when it is due, and the withholding takes it in.
void azzeraBasiEContributi(DriverContributi& d) {
    char* busta = d.busta;
    if (dec(busta, bu::BU_TOTALE_LORDO) < Dec{} &&
        Dec::carica(d.ctx->importoConguaglio, 7).zero() && !bustaAggiuntivaSola(busta)) {
        if (!(d.posizione5 && !d.principale && !cv(d.c.secondaCorrezione).zero())) {
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, Dec{});
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, Dec{});
        }
        setDec(busta, bu::BU_IMPONIBILE_1202, Dec{});
        setDec(busta, bu::BU_MINIMALE_1209, Dec{});
    }
    setDec(busta, bu::BU_RITENUTE_INPS, Dec{});
    setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, Dec{});
    setDec(busta, bu::BU_IMPORTO_DATI_INPS, Dec{});
    setDec(busta, bu::BU_QUOTA_TFR_MESE, Dec{});
    setDec(busta, bu::BU_IMPONIBILE_ALIQUOTA, Dec{});
}

// 5. The new-adjustment data of the payslip.
void preparaNuovoConguaglio(DriverContributi& d) {
    sbPreparaDatiNuovoConguaglio(d.ctx->recordDitta, d.an, d.busta, d.nc,
                                 pds::intero(d.busta, bu::BU_MESE),
                                 pds::intero(d.busta, bu::BU_ANNO));
}

// 8-9. The social-security base, rounded to the euro; then the contractual pay over the absence
// items. A contract that cannot be read leaves the contractual pay at zero and the minimum step
// goes on with the base; only a missing routine of the additional pays stops.
bool imponibilePrevidenziale(DriverContributi& d) {
    char* busta = d.busta;
    const Dec previdenziale = dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, previdenziale);
    if (!(previdenziale > Dec{})) {
        setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, Dec{});
        aggiungiRitenute(d, cv(d.c.importoDaAggiungere));
    }
    setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, arrotonda(previdenziale, 1));
    if (sbCalcolaRetribuzioneContrattuale(d.ctx) == 1) return false;
    d.copiaImponibile =
        d.c.imponibileSpostato == 'S' ? dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) : Dec{};
    return true;
}

// 10. The productivity bonus's relief amounts and its decontribution (two steps), for a payslip
// with an S record.
void sgraviEDecontribuzionePremio(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    if (ctx->datiSBuste == nullptr) return;
    sbImportiRiduzioneSupplementare(ctx, d.an, ctx->datiSupplementariDipendente, d.busta, d.nc,
                                    ctx->datiSBuste);
    const char* totale = d.c.totaleDecontribuzione;
    sbImponibileDecontribuzionePremi(ctx, d.an, d.busta, ctx->datiSBuste, totale);
    sbFondoPensioneDecontribuzione(ctx, d.an, ctx->datiSupplementariDipendente, d.busta,
                                   ctx->datiSBuste, totale);
}

// 10. The pension-fund share of the payslip and its exemptions, into the payslip and the
// new-adjustment record, with the two exempted-fund totals kept for the TFR steps.
void fondoPensioneEsonerato(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    char* nc = d.nc;
    calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), SEZIONE_LOG_FONDO_PENSIONE);
    fnCalcolaFondoPensioneEsonerato(
        busta, d.altriDati, d.an, nullptr, pds::posto(busta, bu::BU_IMPONIBILE_CONTRIBUTI),
        pds::posto(busta, bu::BU_CONTRIBUTO_FONDO), pds::posto(nc, ab::AB_NC_FONDO_ESONERATO),
        pds::posto(nc, ab::AB_NC_CONTRIBUTI_ESONERATI),
        pds::posto(nc, ab::AB_NC_CONTRIBUTI_ESONERATI_2), d.totaleFondo1, d.totaleFondo2,
        std::atoi(ctx->codiceDittaTesto), 1, d.c.fondoPensionePrimoGiro == 0 ? 1 : 0, ctx, nc,
        ctx->datiSBuste, 0);
    d.c.fondoPensionePrimoGiro = 1;
}

// 10. Minimums, ceiling, decontributed items, bodies and funds.
bool minimaliMassimaleEFondi(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    sbApplicaMinimaleINPS(ctx, d.altriDati);
    sbMassimaleL335Busta(ctx, d.altriDati, d.eccedenza, d.contributoEccedenza);
    if (sbDecontribuzioneCausali(ctx) != 0) return false;
    sbCalcolaEntiBilateraliBusta(ctx);
    sbCalcolaFondoAssistenziale(ctx);
    sgraviEDecontribuzionePremio(d);
    fondoPensioneEsonerato(d);
    return true;
}

// 11-14. A domestic worker's additional contribution and its refund come with his hourly
// contributions; then the monthly part-time hours of an employee whose hours are declared (only
// a reading this engine does not do yet stops) and the solidarity fund's rate and amount.
bool domesticiOreEFondoSolidarieta(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    const bool domestico = lettera(d.an, dip::DIP_LAVORATORE_DOMESTICO) == 'S';
    if (domestico) {
        setDec(d.nc, ab::AB_NC_RIMBORSO, Dec{});
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_ADDIZIONALE_NASPI);
        setDec(d.nc, ab::AB_NC_IMPORTO_1, Dec{});
    }
    if (d.genere == 'B') sbCalcolaFidalVitall(ctx);
    if (lettera(d.an, dip::DIP_ORE_DICHIARATE) == 'S' &&
        sbCalcolaOreMensiliPartTime(ctx, ctx->recordDitta, d.an, d.busta, d.nc) ==
            ORE_PART_TIME_NON_DISPONIBILE)
        return false;
    sbContributoFondoSolidarietaBusta(ctx);
    return true;
}

// 15. The rates of the payslip.
void aliquoteBusta(DriverContributi& d) {
    ContributiINPSContesto& c = d.c;
    const char* busta = d.busta;
    const bool codiceA = d.ctx->tabelle.codiceRetribuzioneQualifica[0] == 'A';
    if (cv(c.aliquotaTotale).zero())
        std::memcpy(c.aliquotaTotale, pds::posto(busta, bu::BU_ALIQUOTA_2), 7);
    if (cv(c.aliquotaSgravio).zero())
        std::memcpy(c.aliquotaSgravio, pds::posto(busta, bu::BU_ALIQUOTA_SGRAVIO), 7);
    std::memcpy(codiceA ? c.aliquotaDipendenteA : c.aliquotaDipendente,
                pds::posto(busta, bu::BU_ALIQUOTA), 7);
    const Dec aliquotaDipendente = codiceA ? cv(c.aliquotaDipendenteA) : cv(c.aliquotaDipendente);
    d.conAliquote = !cv(c.aliquotaTotale).zero() && !aliquotaDipendente.zero();
    d.conMinimale = !cv(c.minimaleMensile).zero();
}

// 16. Minimum kind '2': the contract's minimum is the base, the contribution is worked on it with
// the sector rows, and the IVS rate reduction follows; nothing more. The driver's answer, or -1
// when the contract's minimum is of another kind.
constexpr int MINIMALE_ALTRO_TIPO = -1;
int minimaleTipo2(DriverContributi& d) {
    if (!(d.c.tipoMinimale == '2' && d.conMinimale)) return MINIMALE_ALTRO_TIPO;
    fnMinimaleConvenzionaleBusta(d.ctx, d.altriDati);
    if (sbCalcolaRiduzioneAliquotaIVS(d.ctx, d.altriDati, d.ctx->datiSBuste) != 0) return 1;
    const Dec w = cv(d.c.minimaleMensile);
    if (bustaAggiuntivaSola(d.busta) && !(dec(d.busta, bu::BU_IMPONIBILE_PREVIDENZIALE) > Dec{}) &&
        (!d.conAliquote || !w.zero()))
        return 0;
    aggiungiRitenute(d, cv(d.c.importoDaAggiungere));
    return 0;
}

// 17-19. The work base W and the contribution on it: the effective-pay minimum of a cooperative's
// member, else W less the excess over the ceiling at the employee's rate, with the excess's own
// contribution and, from 2013, the further rate of the qualification.
bool contributo(DriverContributi& d) {
    char* busta = d.busta;
    ContributiINPSContesto& c = d.c;
    Dec w = dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    if (!dec(busta, bu::BU_IMPONIBILE_RIDOTTO).zero() && !d.conMinimale)
        w = arrotonda(dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO) -
                          dec(busta, bu::BU_IMPONIBILE_RIDOTTO),
                      1);
    if (lettera(d.an, dip::DIP_TIPO_DIPENDENTE) != 'N' &&
        lettera(d.an, dip::DIP_REGIME_COOPERATIVA) != 'N') {
        if (sbMinimaleRetribuzioneEffettiva(d.ctx) != 0) return false;
    } else if (d.conAliquote) {
        const Dec r = dec(busta, bu::BU_ALIQUOTA);
        if (!cv(c.contributoMinimale).zero())
            sv(c.contributoMinimale, percento(cv(c.contributoMinimale), r));
        const Dec a = Dec::carica(d.eccedenza, 7);
        if (!a.zero()) w -= a;
        setDec(busta, bu::BU_RITENUTE_INPS, arrotonda(percento(w, r), 0));
        if (pds::intero(busta, bu::BU_ANNO) > 2012) {
            std::vector<char> q2;
            if (leggiQualificaPeriodo(d.ctx, q2))
                setDec(d.nc, ab::AB_NC_CONTRIBUTO_ULTERIORE_QUALIFICA,
                       percento(w, dec(q2.data(), tq::TQ_ALIQUOTA_ULTERIORE_2013)));
        }
        const Dec b = Dec::carica(d.contributoEccedenza, 7);
        if (!b.zero()) aggiungiRitenute(d, b);
    }
    d.w = w;
    w.salva(d.base, 7);
    return true;
}

// 20-22. The rounding of the totals and the base of the items of subjection 5; the amount the
// pay items add; the minimum's own contribution without a monthly conventional minimum.
void arrotondamentiEAggiunte(DriverContributi& d) {
    char* busta = d.busta;
    ContributiINPSContesto& c = d.c;
    sbArrotondaTotaliBusta(d.ctx);
    if (dec(busta, bu::BU_CONTRIBUTO_AGGIUNTO) > Dec{})
        aggiungiRitenute(d, dec(busta, bu::BU_CONTRIBUTO_AGGIUNTO));
    d.soggette5 = dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_ASSOGGETTAMENTO_5);
    setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI,
           dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) + d.soggette5);
    setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE,
           dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) + d.soggette5);
    d.conImportoDaAggiungere = !bustaAggiuntivaSola(busta) ||
                               dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) > Dec{} ||
                               (d.conAliquote && d.w.zero());
    if (d.conImportoDaAggiungere) aggiungiRitenute(d, cv(c.importoDaAggiungere));
    if (!d.conMinimale) aggiungiRitenute(d, cv(c.contributoMinimale));
    sv(c.contributoMinimale, Dec{});
    sv(c.rettificaMinimale, Dec{});
}

// 23. Managers: the managers' fund; the payslip keeps the manager's month count and his own
// contribution on the month's base at the rate his qualification names. Any other employee has
// the managers' amounts of the other data cleared.
void dirigenti(DriverContributi& d) {
    if (d.ctx->tabelle.codiceRetribuzioneQualifica[0] == 'D') {
        sbCalcolaFondiDirigenti(d.ctx, d.altriDati);
        pds::setIntero(d.busta, bu::BU_MESI_DIRIGENTE, d.ctx->malattiaFondi.mesiDirigente);
        fnContributoSolidarietaFondo(d.ctx, d.base, pds::posto(d.busta, bu::BU_IMPONIBILE_ALIQUOTA),
                                     nullptr);
        return;
    }
    for (int i = 0; i < 8; ++i) {
        setDec(d.altriDati, ab::AB_BASE_FONDO_DIRIGENTI, Dec{}, i);
        setDec(d.altriDati, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, Dec{}, i);
        setDec(d.altriDati, ab::AB_IMPONIBILE_ALIQUOTA, Dec{}, i);
    }
}

// 24-26. A base moved to a later payslip is restored for the rows of the sector's other
// entities, and then moved to zero again.
void righeSettore(DriverContributi& d) {
    char* busta = d.busta;
    if (d.c.imponibileSpostato == 'S' && dec(busta, bu::BU_ALIQUOTA).zero() &&
        dec(busta, bu::BU_ALIQUOTA_2).zero() &&
        dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE).zero() && !d.copiaImponibile.zero()) {
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, d.copiaImponibile + d.soggette5);
        d.baseAzzerata = true;
    }
    sbCalcolaRigheContributiSettore(d.ctx, d.altriDati);
    if (d.baseAzzerata) {
        setDec(d.altriDati, ab::AB_IMPONIBILE_INPS_NON_ARROTONDATO, Dec{});
        (-dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE))
            .salva(d.ctx->valutazione.baseContributivaNegativa, 7);
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, Dec{});
    }
}

// 27-28. The additional IVS contribution of the month, and on the corrected base; the sector
// rates of the decontribution; the additional contribution and the manager's solidarity join the
// withholding, the productivity bonus's relief leaves it.
void contributoAggiuntivo(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    sbContributoAggiuntivoMensile(ctx);
    if (!cv(d.c.secondaCorrezione).zero()) sbContributoAggiuntivoCorretto(ctx);
    if (ctx->datiSBuste != nullptr)
        sbAliquoteDecontribuzionePremi(ctx, d.an, busta, d.altriDati, d.nc, ctx->datiSBuste,
                                       d.c.totaleDecontribuzione);
    const Dec sgravioPremio =
        ctx->datiSBuste != nullptr ? dec(ctx->datiSBuste, pds::sbuste::SB_IMPORTO_1) : Dec{};
    aggiungiRitenute(d, dec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE) +
                            dec(busta, bu::BU_IMPONIBILE_ALIQUOTA) - sgravioPremio);
}

// 29-30. The totals rounded again, the TFR on the wage-supplement hours and the payslip's TFR
// after the net pay (a general table that cannot be read leaves the TFR as it stands); a gross
// pay not above zero carries no base.
void nettoETfr(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    sbArrotondaTotaliBusta(ctx);
    sbQuotaTfrOreCig(ctx, d.altriDati);
    sbCalcolaTFRBusta(ctx, d.altriDati, d.totaleFondo1);
    if (!(dec(busta, bu::BU_TOTALE_LORDO) > Dec{}) &&
        Dec::carica(ctx->importoConguaglio, 7).zero() && !bustaAggiuntivaSola(busta)) {
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, Dec{});
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, Dec{});
        setDec(busta, bu::BU_IMPONIBILE_1202, Dec{});
    }
}

// 31-35. The relief's monthly maximum quota; at year end the TFR net of the year's pension-fund
// share; the supplementary pension funds of a payslip that carries the fund key; at year end the
// COMIAN item of the month's previous payslip and the company's yearly minimum (taking the item
// off a stored payslip means computing that payslip again: without that routine a payslip whose
// previous one holds the item stops by its name); the monthly severance quotas.
bool fondiPensioneEQuote(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    sbCalcolaQuotaMensileMassima(ctx);
    const bool fineAnno = (d.genere == 'B' && pds::intero(busta, bu::BU_MESE) == 12) ||
                          lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    if (fineAnno &&
        sbCalcolaNettoTFRFondoPensione(ctx, d.altriDati, d.totaleFondo1, d.totaleFondo2) != 0)
        return false;
    if (pds::intero(busta, bu::BU_CODICE_FONDO) != 0 &&
        pds::intero(busta, bu::BU_SOTTOCODICE_FONDO) != 0)
        sbCalcolaContributiFondiPensione(ctx, d.altriDati);
    if (fineAnno) {
        if (sbEliminaCausaleBustaPrecedente(ctx, "COMIAN") != 0) return false;
        sbContributoMinimoAnnuoFondo(ctx, ctx->recordDitta, d.an, busta);
    }
    if (lettera(busta, bu::BU_FLAG_CALCOLO) != 'N' && sbCalcolaQuIR(ctx) != 0) return false;
    return true;
}

// 36-37. The net of the treasury and fund shares; the NASpI additional contribution of a
// fixed-term employee, its renewal increment and its refund, into the new-adjustment data.
void quotaTfrEAddizionaleNaspi(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    char* nc = d.nc;
    const Dec netto = dec(busta, bu::BU_DIVISORE_QUOTE) - dec(busta, bu::BU_TESORERIA_1) -
                      dec(busta, bu::BU_TESORERIA_2) - dec(nc, ab::AB_QUOTA_TFR_1) -
                      dec(nc, ab::AB_QUOTA_TFR_2);
    setDec(busta, bu::BU_QUOTA_TFR_MESE, std::max(netto, Dec{}));
    if (ctx->modoCalcolo != 2)
        sbContributoAddizionaleNASpI(
            busta, ctx->anagraficaDipendente, nc, pds::posto(busta, bu::BU_IMPONIBILE_CONTRIBUTI),
            pds::posto(nc, ab::AB_NC_IMPORTO_1), pds::posto(nc, ab::AB_NC_RIMBORSO),
            pds::posto(nc, ab::AB_NC_IMPORTO_2), 0, ctx->modoCalcolo == 1 ? 1 : 0,
            &d.c.avvisoGiovaniNaspi, std::atoi(ctx->codiceDittaTesto), &d.c.avvisoLetteraNaspi);
}

// 38. The reductions and reliefs of the employee's contributions, the solidarity fund settled
// over months with its settlement item, and the 2022 one-off indemnity (without messages).
// The reduction items are set again here, after the withholding took in the ones the pay items
// held when they were valued: the withholding follows the items as they end, so that the month's
// reduction lowers it in the same calculation, and once.
bool riduzioniEsoneri(DriverContributi& d) {
    CalcoloBustaContext* ctx = d.ctx;
    char* busta = d.busta;
    const Dec riduzioniValutate = quotaRitenuteRiduzioniIVS(ctx);
    if (sbCalcolaRiduzioneAliquotaIVS(ctx, d.altriDati, ctx->datiSBuste) != 0) return false;
    std::memset(d.riduzioneMese, 0, sizeof d.riduzioneMese);
    sbRiduzione50Mese(ctx, ctx->recordDitta, d.an, busta, d.altriDati, d.riduzioneMese);
    if (sbArretratiRiduzione50(ctx, ctx->recordDitta, d.an, busta, d.altriDati) != 0)
        return false;
    if (lettera(busta, bu::BU_FLAG_CALCOLO) != 'N' &&
        sbImponibileSgravi(ctx, d.an, ctx->datiSupplementariDipendente, busta, d.riduzioneMese) !=
            0)
        return false;
    sbRiduzioneACapienza(ctx, d.an, busta, d.nc);
    if (sbRecuperoDifferenzeEsonero2022(ctx, busta) != 0) return false;
    if (sbImponibileFondoSolidarietaRapporti(ctx) != 0) return false;
    fnIndennitaUnaTantumINDEN2(ctx, busta, ctx->anagraficaDipendente, ctx->recordDitta, 0);
    if (sbRigheFondoSolidarieta(ctx) != 0) return false;
    if (d.conImportoDaAggiungere)
        aggiungiRitenute(d, quotaRitenuteRiduzioniIVS(ctx) - riduzioniValutate);
    return true;
}

}  // namespace

int sbCalcolaContributiINPS(CalcoloBustaContext* ctx, char* altriDati) {
    sbCaricaValoriContributiINPS(ctx);
    DriverContributi d(ctx, altriDati);
    // The amount the pay items add to the withholding: the valuation's total of the items of
    // contribution subjection '7', where the IVS reduction items stand with the sign changed.
    sv(d.c.importoDaAggiungere, Dec::carica(ctx->valutazione.totaleAssoggettamento7, 7));
    // 1. The employee's relief, with its message once.
    if (d.c.avvisoSgravio == 0) sbVerificaSgravioDipendente(ctx);
    avvisiQualifica(d);
    d.genere = lettera(d.busta, bu::BU_GENERE);
    d.principale = d.genere == 'B' && pds::intero(d.busta, bu::BU_NUMERO) == 0;
    d.posizione5 = lettera(d.busta, bu::BU_STATO_RAPPORTO) == '5';
    azzeraBasiEContributi(d);
    preparaNuovoConguaglio(d);
    // 6. Only the main payslip of position 5 is computed here.
    if (d.posizione5 && d.principale) return 0;
    if (!imponibilePrevidenziale(d) || !minimaliMassimaleEFondi(d) ||
        !domesticiOreEFondoSolidarieta(d))
        return 1;
    aliquoteBusta(d);
    if (const int tipo2 = minimaleTipo2(d); tipo2 != MINIMALE_ALTRO_TIPO) return tipo2;
    if (!contributo(d)) return 1;
    arrotondamentiEAggiunte(d);
    dirigenti(d);
    righeSettore(d);
    contributoAggiuntivo(d);
    nettoETfr(d);
    if (!fondiPensioneEQuote(d)) return 1;
    quotaTfrEAddizionaleNaspi(d);
    return riduzioniEsoneri(d) ? 0 : 1;
}

void fnAliquotaDipendenteNetta(CalcoloBustaContext* ctx, char* aliquota) {
    sbCaricaValoriContributiINPS(ctx);
    (dec(ctx->recordBusta, bu::BU_ALIQUOTA) - cv(ctx->contributiInps.aliquotaSgravio))
        .salva(aliquota, 7);
}

int passoMinimaleConvenzionale(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti) {
    sbCaricaValoriContributiINPS(ctx);
    if (argomenti.numero == 0) return cv(ctx->contributiInps.minimaleMensile).zero() ? 0 : 1;
    sbMinimaleConvenzionale(ctx);
    return 0;
}

int passoCalcolaContributiINPS(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti) {
    return sbCalcolaContributiINPS(ctx, argomenti.altriDati != nullptr ? argomenti.altriDati
                                                                       : ctx->altriDatiBusta);
}

int passoImponibileAnnualeIVS(CalcoloBustaContext* ctx, ArgomentiPasso& argomenti) {
    sbImponibileAnnualeIVS(ctx, argomenti.altriDati != nullptr ? argomenti.altriDati
                                                               : ctx->altriDatiBusta,
                           argomenti.numero);
    return 0;
}

int passoControlloMassimaleL335(CalcoloBustaContext* ctx, ArgomentiPasso&) {
    fnControlloMassimaleL335(ctx);
    return 0;
}

}  // namespace kal::payslip
