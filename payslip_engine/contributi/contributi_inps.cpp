#include "payslip_engine/contributi/contributi_inps.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/massimale_pubblico.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/aiuti_contributi_inps.hpp"
#include "payslip_engine/contributi/massimale_l335.hpp"
#include "payslip_engine/contributi/retribuzione_effettiva_mese.hpp"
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

}  // namespace

namespace aiuti_inps {

Dec cv(const char (&v)[7]) { return valori::leggi(v); }
void sv(char (&v)[7], Dec d) { valori::scrivi(v, d); }

// base x rate / 100, at the working precision.
Dec percento(Dec base, Dec aliquota) {
    return Dec::dividi(base * aliquota, Dec::daIntero(100));
}

bool bustaAggiuntivaSola(const char* busta) {
    return lettera(busta, bu::BU_GENERE) == 'A' && lettera(busta, bu::BU_BASE_N) == 'N';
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

}  // namespace aiuti_inps

namespace {

using aiuti_inps::bustaAggiuntivaSola;
using aiuti_inps::cv;
using aiuti_inps::leggiQualificaPeriodo;
using aiuti_inps::percento;
using aiuti_inps::sv;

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

// The amount as the warnings show it: two decimals, thousands separated, blanks trimmed.
std::string importoTesto(Dec v) {
    char t[20];
    std::snprintf(t, sizeof t, "%16s", v.testo(2).c_str());
    base::FormatStr(t, 5, 16, 2);
    std::string s(t);
    s.erase(0, s.find_first_not_of(' '));
    return s;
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

// Visitor of the year's earlier payslips for the pension ceiling: a payslip left out of the
// yearly totals adds nothing; one already carried onto the numeric sheet is there already; the
// relieved base of each payslip's S data leaves the year's base.
int sommaBustaMassimale(char* busta, void* dati) {
    if (lettera(busta, bu::BU_ESCLUSA_PROGRESSIVI_INPS) == 'S' ||
        lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S')
        return 3;
    Dec& totale = *static_cast<Dec*>(dati);
    totale += dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
    std::vector<char> s(static_cast<std::size_t>(pds::sbuste::tracciato.lunghezza), '\0');
    if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, s.data(),
                                                        labor::files::MODO_LEGGI_ESTESO, 0) == 0)
        totale -= dec(s.data(), pds::sbuste::SB_IMPONIBILE_SGRAVATO);
    return 1;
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
        // 3-5. The year's INPS base up to and with this payslip: the sheet's brought-forward
        // base less the relieved bases already used, then the year's earlier payslips.
        const char* da = ctx->datiSupplementariDipendente;
        Dec y = pds::dec(scheda, pds::numerica::NU_IMPONIBILE_INPS_2) +
                pds::dec(scheda, pds::numerica::NU_IMPONIBILE_INPS) -
                pds::dec(da, pds::dipa::DA_IMPONIBILE_DECONTRIBUITO_ALTRE_AZIENDE) -
                pds::dec(da, pds::dipa::DA_IMPONIBILE_DECONTRIBUITO_NUMERICA);
        Dec precedenti;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), "AB", -1,
            pds::intero(busta, bu::BU_MESE), lettera(busta, bu::BU_GENERE),
            pds::intero(busta, bu::BU_NUMERO), 0, sommaBustaMassimale, &precedenti);
        y += precedenti;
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
    if (fnSoggettoMassimaleL335(ctx) == 0 || cv(c.massimaleL335).zero()) return;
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

// The public employee's pension-fund row of the payslip's sector (the employee's sector when
// the payslip names none); -1 for anyone else or when the sector cannot be read.
int rigaPensionePubblica(const CalcoloBustaContext* ctx) {
    int codice = pds::intero(ctx->recordBusta, bu::BU_SETTORE);
    if (codice == 0) codice = pds::intero(ctx->anagraficaDipendente, dip::DIP_SETTORE);
    return fnRigaPensionePubblicaCodiceSettore(codice);
}

// A public employee owes the additional 1 % on his pension fund's base, having no INPS rates of
// his own: the base of the fund's row of this payslip, after the L.335/95 ceiling took its part
// above the year's limit. Not public: an employee with INPS rates or without such a row; nor
// one excluded from the contribution.
struct BasePubblica {
    bool pubblico = false;
    Dec imponibile;
};
BasePubblica basePensionePubblica(const CalcoloBustaContext* ctx) {
    BasePubblica b;
    const ContributiINPSContesto& c = ctx->contributiInps;
    if (ctx->altriDatiBusta == nullptr ||
        !(cv(c.aliquotaTotale).zero() && cv(c.aliquotaDipendente).zero()) ||
        lettera(ctx->anagraficaDipendente, dip::DIP_CONTRIBUTO_AGGIUNTIVO_IVS) == 'N' ||
        fnSoggettoMassimaleL335(ctx) == 0)
        return b;
    const int riga = rigaPensionePubblica(ctx);
    if (riga < 0) return b;
    b.pubblico = true;
    b.imponibile = std::max(dec(ctx->altriDatiBusta, ab::AB_IMPONIBILI_ENTI, riga), Dec{});
    return b;
}

// Whether the employee owes the additional contribution at all.
bool conContributoAggiuntivo(const CalcoloBustaContext* ctx) {
    const ContributiINPSContesto& c = ctx->contributiInps;
    return !(cv(c.aliquotaTotale).zero() && cv(c.aliquotaDipendente).zero()) &&
           lettera(ctx->anagraficaDipendente, dip::DIP_CONTRIBUTO_AGGIUNTIVO_IVS) != 'N' &&
           fnSoggettoMassimaleL335(ctx) != 0;
}

}  // namespace

void sbContributoAggiuntivoMensile(CalcoloBustaContext* ctx) {
    sbCaricaValoriContributiINPS(ctx);
    const ContributiINPSContesto& c = ctx->contributiInps;
    char* busta = ctx->recordBusta;
    if (!conContributoAggiuntivo(ctx)) {
        // The public employee: the month's pension base above the monthly band, the earlier
        // payslips of the month taking their part of the band first.
        const BasePubblica pa = basePensionePubblica(ctx);
        if (!pa.pubblico) return;
        const Dec mese = fnImponibilePensionePubblicaMese(ctx) + pa.imponibile;
        const Dec eccedente = std::max(std::min(mese - cv(c.fasciaMensile), pa.imponibile), Dec{});
        setDec(busta, bu::BU_IMPORTO_DATI_INPS, eccedente);
        setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE,
               arrotonda(percento(eccedente, cv(c.aliquotaAggiuntiva)), 0));
        return;
    }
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
        fnSoggettoMassimaleL335(ctx) == 0)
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
    // A public employee's year is his pension fund's base: the base brought forward and the
    // fund's row of each payslip of the year, this one's included (each after the ceiling).
    if (const BasePubblica pa = basePensionePubblica(ctx); pa.pubblico)
        annuo = fnImponibilePensionePubblicaAnno(ctx) + pa.imponibile;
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
