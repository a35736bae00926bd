#include "payslip_engine/contributi/contributi_inps.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/imponibili_causale.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/causali/righe_settore.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/decontribuzione_causali.hpp"
#include "payslip_engine/contributi/decontribuzione_premi.hpp"
#include "payslip_engine/contributi/imponibile_sgravi.hpp"
#include "payslip_engine/contributi/passi_contributi_busta.hpp"
#include "payslip_engine/contributi/recuperi_2022.hpp"
#include "payslip_engine/contributi/riduzione_50.hpp"
#include "payslip_engine/contributi/riduzione_ivs.hpp"
#include "payslip_engine/contributi/verifica_sgravio.hpp"
#include "payslip_engine/fondi/enti_bilaterali_busta.hpp"
#include "payslip_engine/fondi/fondi_dirigenti.hpp"
#include "payslip_engine/fondi/fondo_assistenziale.hpp"
#include "payslip_engine/imposta/contributo_addizionale_naspi.hpp"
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
using P = PassoContributiINPS;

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

// Runs a step of another part of the engine; false after the stop message when it is missing or
// when it asks to stop.
bool passo(CalcoloBustaContext* ctx, P p, DatiPassoContributi& dati) {
    const PassoContributi f = passiContributiINPS().passi[static_cast<int>(p)];
    if (f == nullptr) {
        const std::string testo =
            std::string("Calcolo dei contributi INPS interrotto: il passo ") +
            nomePassoContributi(p) +
            " non e' ancora disponibile. La busta non e' stata calcolata e non va registrata.";
        sbErroreBusta(99, testo.c_str());
        return false;
    }
    return f(ctx, dati) == 0;
}

constexpr const char* NOMI_PASSI[] = {
    "sbControlloSgravioDipendente", "sbPreparaDatiNuovoConguaglio", "sbAggiustaImponibileAssenze",
    "sbEntiBilateraliBusta", "sbFondiAssistenzaBusta", "sbImportiSgravioPremioProduttivita",
    "sbDecontribuzionePremioProduttivita", "fnCalcolaFondoPensioneEsonerato",
    "sbContributiLavoratoriDomestici", "sbCalcolaOreMensiliPartTime",
    "fnAliquotaFondoSolidarietaBusta", "sbMinimaleConvenzionaleTipo2",
    "fnRetribuzioneEffettivaMese", "sbArrotondaTotaliBusta", "sbFondoDirigentiBusta",
    "sbContributiDirigenti", "sbRigheContributiSettore", "sbAliquoteSettoreDecontribuzione",
    "sbCalcolaNettoCIG", "sbFondoPensioneBusta", "sbCalcolaQuotaMensileMassima",
    "sbTotaliFondoPensioneAnno", "sbFondoPensioneIntegrativo", "sbFondoPensioneFineAnno",
    "sbQuoteTFRMensili", "sbRiduzioneAliquotaIVSDipendente",
    "sbRiduzioneContributiMese", "sbArretratiRiduzione2022", "sbImponibileSgravi",
    "sbLimiteCausale10465", "sbRecuperoDifferenzeEsonero2022",
    "sbImponibileFondoSolidarietaRapporti", "fnIndennitaUnaTantumINDEN2",
    "sbRigheFondoSolidarieta"};
static_assert(std::size(NOMI_PASSI) == static_cast<std::size_t>(P::NumeroPassi));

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

PassiContributiINPS& passiContributiINPS() {
    // The steps of the sector's bodies and funds; the others stay empty until they exist.
    static PassiContributiINPS passi = [] {
        PassiContributiINPS p;
        auto imposta = [&p](PassoContributiINPS passo, PassoContributi routine) {
            p.passi[static_cast<int>(passo)] = routine;
        };
        imposta(PassoContributiINPS::ControlloSgravio,
                [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
                    sbVerificaSgravioDipendente(ctx);
                    return 0;
                });
        imposta(PassoContributiINPS::EntiBilaterali,
                [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
                    sbCalcolaEntiBilateraliBusta(ctx);
                    return 0;
                });
        imposta(PassoContributiINPS::FondiAssistenza,
                [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
                    sbCalcolaFondoAssistenziale(ctx);
                    return 0;
                });
        imposta(PassoContributiINPS::RigheSettore,
                [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
                    sbCalcolaRigheContributiSettore(ctx, d.altriDati);
                    return 0;
                });
        imposta(PassoContributiINPS::FondoDirigenti,
                [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
                    sbCalcolaFondiDirigenti(ctx, d.altriDati);
                    return 0;
                });
        // A manager's payslip keeps his month count, and his own contribution on the month's
        // base at the rate his qualification names.
        imposta(PassoContributiINPS::ContributiDirigenti,
                [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
                    char* busta = ctx->recordBusta;
                    pds::setIntero(busta, bu::BU_MESI_DIRIGENTE, ctx->malattiaFondi.mesiDirigente);
                    fnContributoSolidarietaFondo(ctx, d.base,
                                                 pds::posto(busta, bu::BU_IMPONIBILE_ALIQUOTA),
                                                 nullptr);
                    return 0;
                });
        // The reductions and reliefs of the employee's contributions.
        imposta(PassoContributiINPS::RiduzioneIVS,
                [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
                    return sbCalcolaRiduzioneAliquotaIVS(ctx, d.altriDati, ctx->datiSBuste);
                });
        imposta(PassoContributiINPS::SgraviPremioProduttivita,
                [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
                    if (ctx->datiSBuste == nullptr) return 0;
                    sbImportiRiduzioneSupplementare(ctx, ctx->anagraficaDipendente,
                                                    ctx->datiSupplementariDipendente,
                                                    ctx->recordBusta, ctx->datiNuovoConguaglio,
                                                    ctx->datiSBuste);
                    return 0;
                });
        imposta(PassoContributiINPS::DecontribuzionePremio,
                [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
                    if (ctx->datiSBuste == nullptr) return 0;
                    const char* totale = ctx->contributiInps.totaleDecontribuzione;
                    sbImponibileDecontribuzionePremi(ctx, ctx->anagraficaDipendente,
                                                     ctx->recordBusta, ctx->datiSBuste, totale);
                    sbFondoPensioneDecontribuzione(ctx, ctx->anagraficaDipendente,
                                                   ctx->datiSupplementariDipendente,
                                                   ctx->recordBusta, ctx->datiSBuste, totale);
                    return 0;
                });
        imposta(PassoContributiINPS::AliquoteSettore,
                [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
                    if (ctx->datiSBuste == nullptr) return 0;
                    sbAliquoteDecontribuzionePremi(ctx, ctx->anagraficaDipendente,
                                                   ctx->recordBusta, d.altriDati,
                                                   ctx->datiNuovoConguaglio, ctx->datiSBuste,
                                                   ctx->contributiInps.totaleDecontribuzione);
                    return 0;
                });
        imposta(PassoContributiINPS::RiduzioneMese,
                [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
                    std::memset(d.riduzioneMese, 0, sizeof d.riduzioneMese);
                    sbRiduzione50Mese(ctx, ctx->recordDitta, ctx->anagraficaDipendente,
                                      ctx->recordBusta, d.altriDati, d.riduzioneMese);
                    return 0;
                });
        imposta(PassoContributiINPS::Arretrati2022,
                [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
                    return sbArretratiRiduzione50(ctx, ctx->recordDitta,
                                                  ctx->anagraficaDipendente, ctx->recordBusta,
                                                  d.altriDati);
                });
        imposta(PassoContributiINPS::ImponibileSgravi,
                [](CalcoloBustaContext* ctx, DatiPassoContributi& d) {
                    return sbImponibileSgravi(ctx, ctx->anagraficaDipendente,
                                              ctx->datiSupplementariDipendente, ctx->recordBusta,
                                              d.riduzioneMese);
                });
        imposta(PassoContributiINPS::RecuperoEsonero2022,
                [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
                    return sbRecuperoDifferenzeEsonero2022(ctx, ctx->recordBusta);
                });
        imposta(PassoContributiINPS::LimiteCausale10465,
                [](CalcoloBustaContext* ctx, DatiPassoContributi&) {
                    sbRiduzioneACapienza(ctx, ctx->anagraficaDipendente, ctx->recordBusta,
                                         ctx->datiNuovoConguaglio);
                    return 0;
                });
        // The payslip's own figures: preparation, contractual pay, solidarity fund (also over
        // months, with its settlement item), rounding, TFR on wage-supplement hours, monthly
        // maximum quota, severance quotas and the one-off indemnity.
        sbImpostaPassiContributiBusta(p);
        return p;
    }();
    return passi;
}

const char* nomePassoContributi(PassoContributiINPS p) {
    return NOMI_PASSI[static_cast<int>(p)];
}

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
        if (dec(busta, bu::BU_BASE_SGRAVIO) > Dec{}) setDec(busta, bu::BU_BASE_SGRAVIO, arrotondato);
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
    DatiPassoContributi dati;
    dati.altriDati = ctx->altriDatiBusta;
    if (!passo(ctx, P::RetribuzioneEffettiva, dati)) return 1;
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
    const bool trovato =
        labor::files::fnLAVTrovaDecorrenzaW32(pds::intero(nc, ab::AB_NC_SETTORE),
                                       pds::intero(nc, ab::AB_NC_FASCIA),
                                       pds::posto(ctx->recordBusta, bu::BU_DATA),
                                       elemento.data()) > 0;
    // The solidarity fund's rates over the ceiling belong to the fund step; none here.
    const Dec ivsTotale = trovato ? dec(elemento.data(), pds::idsett::IS_ALIQUOTA_IVS)
                                  : dec(q.data(), tq::TQ_ALIQUOTA_1_BASE);
    const Dec ivsDipendente = trovato ? dec(elemento.data(), pds::idsett::IS_ALIQUOTA_IVS_DIPENDENTE)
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
                    lettera(riga, rcb::RCB_BYTE_210) == 'A' && importo >= Dec{})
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
        const Dec portate = dec(sb, pds::sbuste::SB_ECCEDENZA_2) + dec(sb, pds::sbuste::SB_ECCEDENZA_3);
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
    setDec(busta, bu::BU_COPIA_ECCEDENZA_MASSIMALE_VOCI, dec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI));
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
    const bool settore =
        labor::files::fnLAVTrovaDecorrenzaW32(pds::intero(nc, ab::AB_NC_SETTORE),
                                       pds::intero(nc, ab::AB_NC_FASCIA),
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
        Dec v = !aliquota.zero() ? percento(base, aliquota) : !quantita.zero() ? base * quantita : base;
        if (lettera(riga, rcb::RCB_SEGNO) == '-') v = -v;
        setDec(riga, rcb::RCB_IMPORTO, arrotonda(v, 0));
        sbRegistraTrattenutaSindacale(ctx, altriDati, riga);
    }
}

// ---------------------------------------------------------------------------------------------
// The driver.

int sbCalcolaContributiINPS(CalcoloBustaContext* ctx, char* altriDati) {
    sbCaricaValoriContributiINPS(ctx);
    ContributiINPSContesto& c = ctx->contributiInps;
    // The amount the pay items add to the withholding: the valuation's total of the items of
    // contribution subjection '7', where the IVS reduction items stand with the sign changed.
    sv(c.importoDaAggiungere, Dec::carica(ctx->valutazione.totaleAssoggettamento7, 7));
    char* busta = ctx->recordBusta;
    char* nc = ctx->datiNuovoConguaglio;
    const char* an = ctx->anagraficaDipendente;
    DatiPassoContributi dati;
    dati.altriDati = altriDati;
    const auto fai = [&](P p) { return passo(ctx, p, dati); };

    // 1. The employee's relief, with its message once.
    if (c.avvisoSgravio == 0 && !fai(P::ControlloSgravio)) return 1;
    // 2. The qualification row of the period and its two once-only warnings.
    std::vector<char> q;
    if (leggiQualificaPeriodo(ctx, q)) {
        const int settore = pds::intero(q.data(), tq::TQ_SETTORE);
        const int fascia = pds::intero(q.data(), tq::TQ_FASCIA);
        if (c.avvisoSettore == 0 && settore > 0 && fascia > 0) {
            const int trovato = labor::files::fnLAVTrovaDecorrenzaW32(
                settore, fascia, pds::posto(busta, bu::BU_DATA), nullptr);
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
        if (ctx->modoCalcolo == 0 && pds::intero(nc, ab::AB_NC_FASCIA) == 0 &&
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
    const char genere = lettera(busta, bu::BU_GENERE);
    const bool principale = genere == 'B' && pds::intero(busta, bu::BU_NUMERO) == 0;
    const bool posizione5 = lettera(busta, bu::BU_STATO_RAPPORTO) == '5';
    // 3. A negative gross pay carries no contribution base.
    if (dec(busta, bu::BU_TOTALE_LORDO) < Dec{} &&
        Dec::carica(ctx->importoConguaglio, 7).zero() && !bustaAggiuntivaSola(busta)) {
        if (!(posizione5 && !principale && !cv(c.secondaCorrezione).zero())) {
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, Dec{});
            setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, Dec{});
        }
        setDec(busta, bu::BU_IMPONIBILE_1202, Dec{});
        setDec(busta, bu::BU_MINIMALE_1209, Dec{});
    }
    // 4. The contribution and the figures of the fund steps start from zero.
    setDec(busta, bu::BU_RITENUTE_INPS, Dec{});
    setDec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE, Dec{});
    setDec(busta, bu::BU_IMPORTO_DATI_INPS, Dec{});
    setDec(busta, bu::BU_QUOTA_TFR_MESE, Dec{});
    // So does a manager's solidarity on the work base: the managers' step writes it only when it
    // is due, and the withholding takes it in.
    setDec(busta, bu::BU_IMPONIBILE_ALIQUOTA, Dec{});
    // 5.
    if (!fai(P::PreparaNuovoConguaglio)) return 1;
    // 6. Only the main payslip of position 5 is computed here.
    if (posizione5 && principale) return 0;
    // 8. The social-security base.
    const Dec previdenziale = dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, previdenziale);
    if (!(previdenziale > Dec{})) {
        setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, Dec{});
        setDec(busta, bu::BU_RITENUTE_INPS,
               dec(busta, bu::BU_RITENUTE_INPS) + cv(c.importoDaAggiungere));
    }
    // 9. The base is rounded to the euro and adjusted for absences.
    setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, arrotonda(previdenziale, 1));
    if (!fai(P::AggiustaImponibileAssenze)) return 1;
    const Dec copiaImponibile =
        c.imponibileSpostato == 'S' ? dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) : Dec{};
    // 10. Minimums, ceiling, decontributed items, bodies and funds.
    sbApplicaMinimaleINPS(ctx, altriDati);
    sbMassimaleL335Busta(ctx, altriDati, dati.eccedenza, dati.contributoEccedenza);
    if (sbDecontribuzioneCausali(ctx) != 0) return 1;
    if (!fai(P::EntiBilaterali) || !fai(P::FondiAssistenza) ||
        !fai(P::SgraviPremioProduttivita) || !fai(P::DecontribuzionePremio) ||
        !fai(P::FondoPensioneEsonerato))
        return 1;
    c.fondoPensionePrimoGiro = 1;
    // 11. A domestic worker's additional contribution and its refund come with his hourly
    // contributions.
    if (lettera(an, dip::DIP_LAVORATORE_DOMESTICO) == 'S') {
        setDec(nc, ab::AB_NC_RIMBORSO, Dec{});
        calclog::cancella_campo_log(fnLogCalcoliContesto(ctx), LOG_ADDIZIONALE_NASPI);
        setDec(nc, ab::AB_NC_IMPORTO_1, Dec{});
    }
    // 12-14.
    if (genere == 'B' && lettera(an, dip::DIP_LAVORATORE_DOMESTICO) == 'S' &&
        !fai(P::LavoratoriDomestici))
        return 1;
    if (lettera(an, dip::DIP_ORE_DICHIARATE) == 'S' && !fai(P::OreMensiliPartTime)) return 1;
    if (!fai(P::FondoSolidarieta)) return 1;
    // 15. The rates of the payslip.
    if (cv(c.aliquotaTotale).zero()) std::memcpy(c.aliquotaTotale, pds::posto(busta, bu::BU_ALIQUOTA_2), 7);
    if (cv(c.aliquotaSgravio).zero())
        std::memcpy(c.aliquotaSgravio, pds::posto(busta, bu::BU_ALIQUOTA_SGRAVIO), 7);
    if (ctx->tabelle.codiceRetribuzioneQualifica[0] == 'A')
        std::memcpy(c.aliquotaDipendenteA, pds::posto(busta, bu::BU_ALIQUOTA), 7);
    else
        std::memcpy(c.aliquotaDipendente, pds::posto(busta, bu::BU_ALIQUOTA), 7);
    const Dec aliquotaDipendente = ctx->tabelle.codiceRetribuzioneQualifica[0] == 'A'
                                       ? cv(c.aliquotaDipendenteA)
                                       : cv(c.aliquotaDipendente);
    const bool conAliquote = !cv(c.aliquotaTotale).zero() && !aliquotaDipendente.zero();
    const bool conMinimale = !cv(c.minimaleMensile).zero();
    // 16. Minimum kind '2': its own steps, and nothing more.
    if (c.tipoMinimale == '2' && conMinimale) {
        if (!fai(P::MinimaleTipo2)) return 1;
        const Dec w = cv(c.minimaleMensile);
        if (bustaAggiuntivaSola(busta) && !(dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) > Dec{}) &&
            (!conAliquote || !w.zero()))
            return 0;
        setDec(busta, bu::BU_RITENUTE_INPS,
               dec(busta, bu::BU_RITENUTE_INPS) + cv(c.importoDaAggiungere));
        return 0;
    }
    // 17. The work base.
    Dec w = dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE);
    if (!dec(busta, bu::BU_IMPONIBILE_RIDOTTO).zero() && !conMinimale)
        w = arrotonda(dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO) -
                          dec(busta, bu::BU_IMPONIBILE_RIDOTTO),
                      1);
    // 18-19. The contribution.
    Dec r;
    if (lettera(an, dip::DIP_TIPO_DIPENDENTE) != 'N' &&
        lettera(an, dip::DIP_REGIME_COOPERATIVA) != 'N') {
        if (sbMinimaleRetribuzioneEffettiva(ctx) != 0) return 1;
    } else if (conAliquote) {
        r = dec(busta, bu::BU_ALIQUOTA);
        if (!cv(c.contributoMinimale).zero())
            sv(c.contributoMinimale, percento(cv(c.contributoMinimale), r));
        const Dec a = Dec::carica(dati.eccedenza, 7);
        if (!a.zero()) w -= a;
        setDec(busta, bu::BU_RITENUTE_INPS, arrotonda(percento(w, r), 0));
        if (pds::intero(busta, bu::BU_ANNO) > 2012) {
            std::vector<char> q2;
            if (leggiQualificaPeriodo(ctx, q2))
                setDec(nc, ab::AB_NC_CONTRIBUTO_ULTERIORE_QUALIFICA,
                       percento(w, dec(q2.data(), tq::TQ_ALIQUOTA_ULTERIORE_2013)));
        }
        const Dec b = Dec::carica(dati.contributoEccedenza, 7);
        if (!b.zero()) setDec(busta, bu::BU_RITENUTE_INPS, dec(busta, bu::BU_RITENUTE_INPS) + b);
    }
    w.salva(dati.base, 7);
    // 20. Rounding and the base of the items of subjection 5.
    if (!fai(P::ArrotondaTotali)) return 1;
    if (dec(busta, bu::BU_CONTRIBUTO_AGGIUNTO) > Dec{})
        setDec(busta, bu::BU_RITENUTE_INPS,
               dec(busta, bu::BU_RITENUTE_INPS) + dec(busta, bu::BU_CONTRIBUTO_AGGIUNTO));
    const Dec soggette5 = dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_ASSOGGETTAMENTO_5);
    setDec(busta, bu::BU_IMPONIBILE_CONTRIBUTI, dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI) + soggette5);
    setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE,
           dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) + soggette5);
    // 21. The amount to add.
    const bool conImportoDaAggiungere = !bustaAggiuntivaSola(busta) ||
                                        dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) > Dec{} ||
                                        (conAliquote && w.zero());
    if (conImportoDaAggiungere)
        setDec(busta, bu::BU_RITENUTE_INPS,
               dec(busta, bu::BU_RITENUTE_INPS) + cv(c.importoDaAggiungere));
    // 22.
    if (!conMinimale)
        setDec(busta, bu::BU_RITENUTE_INPS,
               dec(busta, bu::BU_RITENUTE_INPS) + cv(c.contributoMinimale));
    sv(c.contributoMinimale, Dec{});
    sv(c.rettificaMinimale, Dec{});
    // 23. Managers.
    if (ctx->tabelle.codiceRetribuzioneQualifica[0] == 'D') {
        if (!fai(P::FondoDirigenti) || !fai(P::ContributiDirigenti)) return 1;
    } else {
        for (int i = 0; i < 8; ++i) {
            setDec(altriDati, ab::AB_BASE_FONDO_DIRIGENTI, Dec{}, i);
            setDec(altriDati, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, Dec{}, i);
            setDec(altriDati, ab::AB_IMPONIBILE_ALIQUOTA, Dec{}, i);
        }
    }
    // 24. A base moved to a later payslip.
    if (c.imponibileSpostato == 'S' && dec(busta, bu::BU_ALIQUOTA).zero() &&
        dec(busta, bu::BU_ALIQUOTA_2).zero() &&
        dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE).zero() && !copiaImponibile.zero()) {
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, copiaImponibile + soggette5);
        dati.baseAzzerata = 1;
    }
    // 25. The other entities of the sector.
    if (!fai(P::RigheSettore)) return 1;
    // 26.
    if (dati.baseAzzerata != 0) {
        setDec(altriDati, ab::AB_IMPONIBILE_INPS_NON_ARROTONDATO, Dec{});
        (-dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE))
            .salva(ctx->valutazione.baseContributivaNegativa, 7);
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, Dec{});
    }
    // 27. The additional IVS contribution of the month, and on the corrected base.
    sbContributoAggiuntivoMensile(ctx);
    if (!cv(c.secondaCorrezione).zero()) sbContributoAggiuntivoCorretto(ctx);
    if (!fai(P::AliquoteSettore)) return 1;
    // 28.
    const Dec sgravioPremio = ctx->datiSBuste != nullptr
                                  ? dec(ctx->datiSBuste, pds::sbuste::SB_IMPORTO_1)
                                  : Dec{};
    setDec(busta, bu::BU_RITENUTE_INPS,
           dec(busta, bu::BU_RITENUTE_INPS) + dec(busta, bu::BU_CONTRIBUTO_AGGIUNTIVO_MESE) +
               dec(busta, bu::BU_IMPONIBILE_ALIQUOTA) - sgravioPremio);
    // 29.
    if (!fai(P::ArrotondaTotali) || !fai(P::NettoCIG) || !fai(P::FondoPensioneBusta)) return 1;
    // 30.
    if (!(dec(busta, bu::BU_TOTALE_LORDO) > Dec{}) &&
        Dec::carica(ctx->importoConguaglio, 7).zero() && !bustaAggiuntivaSola(busta)) {
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE_NON_ARROTONDATO, Dec{});
        setDec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE, Dec{});
        setDec(busta, bu::BU_IMPONIBILE_1202, Dec{});
    }
    // 31-35.
    if (!fai(P::QuotaMensileMassima)) return 1;
    const bool fineAnno = (genere == 'B' && pds::intero(busta, bu::BU_MESE) == 12) ||
                          lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    if (fineAnno && !fai(P::TotaliFondoPensioneAnno)) return 1;
    if (pds::intero(busta, bu::BU_CODICE_FONDO) != 0 &&
        pds::intero(busta, bu::BU_SOTTOCODICE_FONDO) != 0 && !fai(P::FondoPensione))
        return 1;
    if (fineAnno && !fai(P::FondoPensioneFineAnno)) return 1;
    if (lettera(busta, bu::BU_FLAG_CALCOLO) != 'N' && !fai(P::QuoteTFR)) return 1;
    // 36. The net of the treasury and fund shares.
    const Dec netto = dec(busta, bu::BU_DIVISORE_QUOTE) - dec(busta, bu::BU_TESORERIA_1) -
                      dec(busta, bu::BU_TESORERIA_2) - dec(nc, ab::AB_QUOTA_TFR_1) -
                      dec(nc, ab::AB_QUOTA_TFR_2);
    setDec(busta, bu::BU_QUOTA_TFR_MESE, std::max(netto, Dec{}));
    // 37. The NASpI additional contribution of a fixed-term employee, its renewal increment and
    // its refund, into the new-adjustment data.
    if (ctx->modoCalcolo != 2)
        sbContributoAddizionaleNASpI(
            busta, ctx->anagraficaDipendente, nc, pds::posto(busta, bu::BU_IMPONIBILE_CONTRIBUTI),
            pds::posto(nc, ab::AB_NC_IMPORTO_1), pds::posto(nc, ab::AB_NC_RIMBORSO),
            pds::posto(nc, ab::AB_NC_IMPORTO_2), 0, ctx->modoCalcolo == 1 ? 1 : 0,
            &c.avvisoGiovaniNaspi, std::atoi(ctx->codiceDittaTesto), &c.avvisoLetteraNaspi);
    // 38.
    // The reduction items are set again here, after the withholding took in the ones the pay
    // items held when they were valued: the withholding follows the items as they end, so that
    // the month's reduction lowers it in the same calculation, and once.
    const Dec riduzioniValutate = quotaRitenuteRiduzioniIVS(ctx);
    if (!fai(P::RiduzioneIVS) || !fai(P::RiduzioneMese) || !fai(P::Arretrati2022))
        return 1;
    if (lettera(busta, bu::BU_FLAG_CALCOLO) != 'N' && !fai(P::ImponibileSgravi)) return 1;
    if (!fai(P::LimiteCausale10465) || !fai(P::RecuperoEsonero2022) ||
        !fai(P::ImponibileFondoSolidarieta) || !fai(P::IndennitaUnaTantum) ||
        !fai(P::RigheFondoSolidarieta))
        return 1;
    if (conImportoDaAggiungere)
        setDec(
            busta, bu::BU_RITENUTE_INPS,
            dec(busta, bu::BU_RITENUTE_INPS) + quotaRitenuteRiduzioniIVS(ctx) - riduzioniValutate);
    return 0;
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
