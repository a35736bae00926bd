#include "payslip_engine/imposta/imponibile_irpef.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/imposta/ricalcolo_imposte_2011.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/gruppi_detrazioni.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/contributi/importo_rdclav.hpp"
#include "payslip_engine/fondi/fondi_pensione_anno.hpp"
#include "payslip_engine/imposta/bonus_cuneo_fiscale.hpp"
#include "payslip_engine/imposta/bonus_irpef.hpp"
#include "payslip_engine/imposta/bonus_irpef_mese.hpp"
#include "payslip_engine/imposta/calcolo_detrazioni.hpp"
#include "payslip_engine/imposta/esenzione_sportivi.hpp"
#include "payslip_engine/imposta/imposta_lorda.hpp"
#include "payslip_engine/imposta/notax_family.hpp"
#include "payslip_engine/imposta/recuperi_rapporti_precedenti.hpp"
#include "payslip_engine/imposta/reddito_proiettato.hpp"
#include "payslip_engine/imposta/tassazione_altre_indennita_tfr.hpp"
#include "payslip_engine/imposta/tassazione_produttivita.hpp"
#include "payslip_engine/imposta/tassazione_separata.hpp"
#include "payslip_engine/imposta/ulteriore_detrazione.hpp"
#include "payslip_engine/mensilita_tfr/quota_tfr_parziale.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/calctrace/log_calcoli_arg.hpp"
#include "platform/descriptors/base/detraz.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabae.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

using namespace valori;

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace di = pds::dip;
namespace da = pds::dipa;
namespace dt = pds::ditte;
namespace sb = pds::sbuste;
namespace tb = pds::tabae;

constexpr int CAMPO_LOG_IRPEF = 1;
// The log sections of the IRPEF bonus of the month and of the re-proportioned bonus and credit.
constexpr int CAMPO_LOG_BONUS_MESE = 24;
constexpr int CAMPO_LOG_BONUS_RIPROPORZIONATO = 47;
constexpr int SEZIONE_CREDITO_RIPROPORZIONATO = 349;
constexpr const char* ARCHIVIO_TABAE = "/usr/pag/base/tabae";

LogCalcoliArg campoLog(const pds::Campo& c, int i = 0) {
    return {c.offsetDi(i), 0, calclog::ARG_NUMERO};
}
LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}

// The base changes through the log on payslip field 838; the working base follows.
void piuBase(CalcoloBustaContext* ctx, const char* valore, LogCalcoliArg descrittore) {
    piu_dec_log(ctx, CAMPO_LOG_IRPEF, "", ctx->recordBusta, campoLog(bu::BU_IMPONIBILE_IRPEF),
                valore, descrittore, ctx->recordBusta, campoLog(bu::BU_IMPONIBILE_IRPEF));
    aggiungi(ctx->imposta.imponibileIRPEFCalcolo, leggi(valore));
}
void menoBase(CalcoloBustaContext* ctx, const char* valore, LogCalcoliArg descrittore) {
    meno_dec_log(ctx, CAMPO_LOG_IRPEF, "", ctx->recordBusta, campoLog(bu::BU_IMPONIBILE_IRPEF),
                 valore, descrittore, ctx->recordBusta, campoLog(bu::BU_IMPONIBILE_IRPEF));
    aggiungi(ctx->imposta.imponibileIRPEFCalcolo, -leggi(valore));
}

// The 15-character name of a table entry, trimmed (blank when the table was not read).
std::string nomeTabella(const char* record, bool letto, const pds::Campo& c, int i) {
    if (!letto) return {};
    std::string nome(pds::posto(record, c, i), 15);
    for (char& ch : nome)
        if (ch == '\0') ch = ' ';
    const auto fine = nome.find_last_not_of(' ');
    nome.erase(fine == std::string::npos ? 0 : fine + 1);
    const auto inizio = nome.find_first_not_of(' ');
    return inizio == std::string::npos ? std::string{} : nome.substr(inizio);
}

struct BustePrecedenti {
    char* busta;
    int numero;
    Dec somma;
    Dec ultima;
};

int visitaBustaPrecedente(char* letta, void* dati) {
    auto* s = static_cast<BustePrecedenti*>(dati);
    if (pds::lettera(letta, bu::BU_GENERE) != 'B') return 3;
    if (pds::intero(letta, bu::BU_NUMERO) >= s->numero) return 3;
    if (pds::lettera(letta, bu::BU_AGGIORNA_SCHEDA) == 'S') return 3;
    char altri[2048] = {};
    if (labor::files::fnLAVAccessoAltriDatiBustaW32(letta, altri, 1, 0) == 0)
        pds::setDec(s->busta, bu::BU_DETRAZIONE_ONERI, pds::dec(altri, ab::AB_IMPOSTA_NEGATIVA));
    const char tipo = pds::lettera(letta, bu::BU_STATO_RAPPORTO);
    if (tipo != '2' && tipo != '4' && tipo != '7') {
        s->somma += pds::dec(letta, bu::BU_IMPOSTA_LORDA);
        s->ultima = pds::dec(letta, bu::BU_IMPONIBILE_IRPEF);
    }
    return 1;
}

}  // namespace

void sbPiuImponibileIRPEF(CalcoloBustaContext* ctx, char* record, const pds::Campo& campo, int i) {
    piu_dec_log(ctx, CAMPO_LOG_IRPEF, "", ctx->recordBusta, campoLog(bu::BU_IMPONIBILE_IRPEF),
                record, campoLog(campo, i), ctx->recordBusta, campoLog(bu::BU_IMPONIBILE_IRPEF));
    aggiungi(ctx->imposta.imponibileIRPEFCalcolo, pds::dec(record, campo, i));
}
void sbMenoImponibileIRPEF(CalcoloBustaContext* ctx, char* record, const pds::Campo& campo, int i) {
    meno_dec_log(ctx, CAMPO_LOG_IRPEF, "", ctx->recordBusta, campoLog(bu::BU_IMPONIBILE_IRPEF),
                 record, campoLog(campo, i), ctx->recordBusta, campoLog(bu::BU_IMPONIBILE_IRPEF));
    aggiungi(ctx->imposta.imponibileIRPEFCalcolo, -pds::dec(record, campo, i));
}
// A composed label must live until the step is logged, which it does within the call.
void sbPiuImponibileIRPEF(CalcoloBustaContext* ctx, Dec valore, const std::string& etichetta) {
    char v[7];
    scrivi(v, valore);
    piuBase(ctx, v, testoLog(etichetta.c_str()));
}
void sbMenoImponibileIRPEF(CalcoloBustaContext* ctx, Dec valore, const std::string& etichetta) {
    char v[7];
    scrivi(v, valore);
    menoBase(ctx, v, testoLog(etichetta.c_str()));
}

// The rows whose amount returns to the base when the INPS withholdings are taken net of the
// contributions on notice and severance items: the relief items 10474-10497, and the IVS
// reduction items 10465-10470 of tax and contribution code '7' that are paid ('+').
void sbImputaCausaliBlindate(CalcoloBustaContext* ctx) {
    // Each label lives until its step is logged.
    std::string etichette[riga_causale::NUMERO_RIGHE];
    for (int n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
        const char* r = riga(ctx, n);
        const int codice = codiceRiga(ctx, n);
        const bool sgravio = codice >= 10474 && codice <= 10497;
        const bool riduzione = codice >= 10465 && codice <= 10470 &&
                               lettera(r, rcb::RCB_CODICE_PREVIDENZIALE) == '7' &&
                               lettera(r, rcb::RCB_CATEGORIA) == '7' &&
                               lettera(r, rcb::RCB_SEGNO) == '+';
        if (!sgravio && !riduzione) continue;
        char buffer[200];
        std::snprintf(buffer, sizeof buffer, "Causale blindata %d (%s)", codice,
                      descrizioneRiga(r).c_str());
        etichette[n] = buffer;
        sbMenoImponibileIRPEF(ctx, -importo(r), etichette[n]);
    }
}

void sbValorizzaRigaPersonalizzazione(CalcoloBustaContext* ctx, const char* personalizzazione,
                                      const char* importo) {
    int n = fnTrovaRigaPersonalizzazione(ctx, personalizzazione);
    for (int i = 0; i < riga_causale::NUMERO_RIGHE && n < 0; ++i)
        if (codiceRiga(ctx, i) <= 0) n = i;
    if (n < 0) return;
    fnEliminaRigaCausale(ctx, n);
    Dec valore = leggi(importo);
    const char segno = valore < Dec{} ? '-' : '+';
    if (segno == '-') valore = -valore;
    char definizione[DIMENSIONE_RECORD] = {};
    // A row left cleared in the middle would end every scan of the rows: they are compacted.
    if (valore.zero() ||
        fnLeggiCausalePersonalizzazioneTipo(personalizzazione, segno, definizione) != 1) {
        sbCompattaRigheCausali(ctx);
        return;
    }
    sbImpostaRigaDaDefinizione(ctx, n, definizione, 'C');
    char* r = riga(ctx, n);
    const Dec arrotondato = arrotonda(valore, 0);
    pds::setLettera(r, rcb::RCB_SEGNO, segno);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, arrotondato);
    pds::setDec(r, rcb::RCB_IMPORTO, segno == '-' ? -arrotondato : arrotondato);
    sbCompattaRigheCausali(ctx);
}

int fnImponibileIRPEFBustePrecedenti(char* busta, char* sommaImposta, char* imponibileUltima) {
    BustePrecedenti s{busta, pds::intero(busta, bu::BU_NUMERO), Dec{}, Dec{}};
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int esito = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "B", 0, mese,
        ' ', 0, 0, visitaBustaPrecedente, &s);
    scrivi(sommaImposta, s.somma);
    scrivi(imponibileUltima, s.ultima);
    if (esito < 0) {
        sbErroreAperturaArchivio("buste", isam::get_iserrno());
        return 1;
    }
    return 0;
}

void sbAllineaCampiImpostaBusta(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const ImpostaBustaCalcolo& im = ctx->imposta;
    Dec d = pds::dec(busta, bu::BU_IMPOSTA_DOVUTA);
    Dec r;
    Dec k = pds::dec(busta, bu::BU_CONGUAGLIO_PORTATO);
    const Dec h = leggi(pds::intero(busta, bu::BU_NUMERO) > 0 ? im.importoImpostaHostSuccessive
                                                              : im.importoImpostaHost);
    const Dec w = leggi(im.importoImpostaLavoro);
    const bool conguaglio = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C';
    const bool fissa = im.flagImpostaFissa == 'S';
    const bool differito = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    if (d >= Dec{}) {
        if (fissa && !h.zero() && differito) {
            r = pds::lettera(ctx->anagraficaDipendente, di::DIP_CREDITO_CESSAZIONE_COLLEGATO) == 'S'
                    ? h
                    : Dec{};
            k = Dec{};
        } else if (!fissa && !w.zero() && h.zero()) {
            if (w > d) {
                k = conguaglio ? Dec{} : w - d;
                r = conguaglio ? Dec{} : d;
                d = Dec{};
            } else if (w == d) {
                r = conguaglio ? Dec{} : d;
                d = Dec{};
                k = Dec{};
            } else {
                d -= w;
                r = conguaglio ? Dec{} : w;
                k = Dec{};
            }
        } else if (!h.zero()) {
            if (h > d) {
                k = h - d;
                r = d;
                d = Dec{};
            } else if (h == d) {
                r = d;
                d = Dec{};
                k = Dec{};
            } else {
                d -= h;
                r = h;
                k = Dec{};
            }
        }
    }
    if (d < Dec{}) d = Dec{};
    pds::setDec(busta, bu::BU_IMPOSTA_DOVUTA, d);
    pds::setDec(busta, bu::BU_IRPEF_ASSORBITA_CREDITO, r);
    pds::setDec(busta, bu::BU_CONGUAGLIO_PORTATO, k);
}

namespace {

// One calculation of the payslip's income-tax base and tax: the records it reads and fills and
// what each step leaves for the later ones.
struct CalcoloImponibileIrpef {
    CalcoloBustaContext* ctx;
    char* altriDati;
    char* busta;
    const char* anagrafica;
    bool meseConguaglio = false;
    char tipoBusta = ' ';
    int settore = 0;
    bool fuoriIrpef = false;
    bool portaConguaglio = false;
    bool differito = false;
    char sommaPrecedenti[7] = {};
};

// The working base from what the pay items put in the payslip's base, and the tax fields
// cleared: false for a secondary payslip of a relationship of kind 5, which takes no tax.
bool fnAzzeraImpostaBusta(CalcoloImponibileIrpef& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* busta = x.busta;
    std::memcpy(ctx->imposta.imponibileIRPEFCalcolo, pds::posto(busta, bu::BU_IMPONIBILE_IRPEF), 7);
    scrivi(ctx->imposta.imponibileIRPEFNegativo, Dec{});
    const int mese = pds::intero(busta, bu::BU_MESE);
    x.meseConguaglio =
        (mese == 1 || mese == 2) && mese == pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    pds::setDec(busta, bu::BU_IMPOSTA_LORDA, Dec{});
    pds::setDec(busta, bu::BU_IMPOSTA_DOVUTA, Dec{});
    pds::setDec(busta, bu::BU_IMPOSTA_SEPARATA, Dec{});
    if (ctx->datiSBuste != nullptr) pds::setDec(ctx->datiSBuste, sb::SB_IMPORTO_RDCLAV, Dec{});
    if (ctx->modoCalcolo == 0) pds::setLettera(busta, bu::BU_NON_ATTIVO, ' ');
    x.tipoBusta = pds::lettera(busta, bu::BU_STATO_RAPPORTO);
    return !(x.tipoBusta == '5' && fnIsBustaSecondaria(busta) != 0);
}

// The RDCLAV relief of the month on its row, and the two bases rounded to the unit.
void sbRdclavEArrotondamento(CalcoloImponibileIrpef& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* busta = x.busta;
    if (ctx->datiSBuste != nullptr) {
        sbCalcolaImportoRDCLAV(ctx, x.anagrafica, ctx->datiSupplementariDipendente, busta,
                               x.altriDati, ctx->datiNuovoConguaglio, ctx->datiSBuste);
        sbValorizzaRigaPersonalizzazione(ctx, "RDCLAV",
                                         pds::posto(ctx->datiSBuste, sb::SB_IMPORTO_RDCLAV));
    }
    scrivi(ctx->imposta.imponibileIRPEFCalcolo,
           arrotonda(leggi(ctx->imposta.imponibileIRPEFCalcolo), 0));
    pds::setDec(busta, bu::BU_IMPONIBILE_IRPEF,
                arrotonda(pds::dec(busta, bu::BU_IMPONIBILE_IRPEF), 0));
}

// The employee's INPS withholdings, net of the contributions on notice and severance items when
// there are some.
void sbRitenuteInpsImponibile(CalcoloImponibileIrpef& x) {
    CalcoloBustaContext* ctx = x.ctx;
    if (leggi(ctx->imposta.ritenuteINPSNetteCausaliPreavviso).zero()) {
        sbMenoImponibileIRPEF(ctx, x.busta, bu::BU_RITENUTE_INPS);
    } else {
        menoBase(ctx, ctx->imposta.ritenuteINPSNetteCausaliPreavviso,
                 testoLog("Ritenute INPS al netto dei contributi su causali PREAV/PREESO/RITTFR"));
        sbImputaCausaliBlindate(ctx);
    }
}

// The managers' funds of the sector table, and the Cassa Edile's exempt withholdings and holiday
// gratuity.
void sbFondiDirigentiImponibile(CalcoloImponibileIrpef& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* busta = x.busta;
    const char* altriDati = x.altriDati;
    x.settore = pds::intero(busta, bu::BU_SETTORE);
    char tabella[DIMENSIONE_RECORD] = {};
    const bool lettaB = fnLeggiTabellaBusta(x.settore, 0, 'B', ARCHIVIO_TABAE, tabella, 0) == 1;
    std::string etichetteFondi[8];
    for (int i = 0; i < 8; ++i) {
        const std::string nome = nomeTabella(tabella, lettaB, tb::TB_B_DESCRIZIONE_RITENUTA, i);
        // A fund the table does not name holds no withholding: its bytes are not read.
        if (nome.empty()) continue;
        if (pds::intero(busta, bu::BU_ANNO) < 2014) {
            std::string maiuscolo = nome;
            for (char& ch : maiuscolo)
                ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            if (maiuscolo.find("PASTORE") != std::string::npos) continue;
            etichetteFondi[i] = "Ritenute Dirigenti " + nome;
            sbMenoImponibileIRPEF(ctx,
                                  pds::dec(altriDati, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, i),
                                  etichetteFondi[i]);
        } else if (pds::lettera(tabella, tb::TB_B_RITENUTA_TFR, i) == 'S') {
            etichetteFondi[i] = "Ritenute Dirigenti Azienda " + nome;
            sbPiuImponibileIRPEF(ctx, pds::dec(altriDati, ab::AB_IMPONIBILE_ALIQUOTA, i),
                                 etichetteFondi[i]);
        } else {
            etichetteFondi[i] = "Ritenute Dirigenti " + nome;
            sbMenoImponibileIRPEF(ctx,
                                  pds::dec(altriDati, ab::AB_QUOTA_DIPENDENTE_FONDO_DIRIGENTI, i),
                                  etichetteFondi[i]);
        }
    }
    if (!pds::dec(busta, bu::BU_RITENUTE_CE_ESENTI_IRPEF).zero())
        sbMenoImponibileIRPEF(ctx, busta, bu::BU_RITENUTE_CE_ESENTI_IRPEF);
    sbPiuImponibileIRPEF(ctx, busta, bu::BU_GRATIFICA_FERIE_CE);
}

// The other entities of the sector table.
void sbAltriEntiImponibile(CalcoloImponibileIrpef& x) {
    char tabella[DIMENSIONE_RECORD] = {};
    const bool lettaA = fnLeggiTabellaBusta(x.settore, 0, 'A', ARCHIVIO_TABAE, tabella, 0) == 1;
    std::string etichetteEnti[10];
    for (int i = 0; i < 10; ++i) {
        const std::string nome = nomeTabella(tabella, lettaA, tb::TB_DESCRIZIONE_ENTE, i);
        if (nome.empty()) continue;
        etichetteEnti[i] = "Ritenute Altri Enti " + nome;
        sbMenoImponibileIRPEF(x.ctx, pds::dec(x.altriDati, ab::AB_CONTRIBUTI_ENTI_1, i),
                              etichetteEnti[i]);
    }
}

// The pension funds deducted on the payslip, and the other contributions on notice and severance
// items given back to the base.
void sbFondiPensioneImponibile(CalcoloImponibileIrpef& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* busta = x.busta;
    x.fuoriIrpef = pds::lettera(x.anagrafica, di::DIP_DETRAZIONI) == 'S';
    x.portaConguaglio = pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) == 'C';
    x.differito = pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    if (x.fuoriIrpef || pds::lettera(busta, bu::BU_NON_ATTIVO) == 'S' || x.tipoBusta == '5' ||
        (!x.portaConguaglio && (ctx->modoCalcolo == 0 || ctx->modoCalcolo == 2)) ||
        (x.meseConguaglio && !x.differito)) {
        sbMenoImponibileIRPEF(ctx, busta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE);
        sbMenoImponibileIRPEF(ctx, busta, bu::BU_FP_RETRIBUZIONE_UTILE_TFR);
    }
    if (!leggi(ctx->fondiSettore.stornoAltriContributiPreavviso).zero())
        piuBase(ctx, ctx->fondiSettore.stornoAltriContributiPreavviso,
                testoLog("Storno quota altri contributi su causali PREAV/PREESO/RITTFR"));
}

// An advance on severance pay in the month. The base and withholding of the advance are worked
// out on every calculation, so that a month without one keeps none from before: false when the
// step stops.
bool fnAnticipoTfrMese(CalcoloImponibileIrpef& x) {
    CalcoloBustaContext* ctx = x.ctx;
    const bool anticipoTfr =
        pds::lettera(ctx->datiSupplementariDipendente, da::DA_ANTICIPO_TFR_MESE) == '2';
    if (anticipoTfr || ctx->datiSBuste != nullptr) {
        // The severance pay paid in the month: its base and withholding, taxed apart. Without
        // its own base the severance pay would be taxed as ordinary pay: the step stops instead.
        if (sbQuotaTfrParzialeMaturata(ctx) != 0) return false;
    }
    if (anticipoTfr) {
        // Taxed apart, the severance pay of the month leaves the ordinary base.
        if (ctx->datiSBuste != nullptr)
            menoBase(ctx, pds::posto(ctx->datiSBuste, pds::sbuste::SB_BASE_TFR_PARZIALE),
                     testoLog("Imponibile anticipazione TFR"));
    }
    return true;
}

// Separate taxation: the arrears at the average rate and the amounts taxed at the band's rate,
// cleared when there are none. False when the step stops.
bool fnTassazioneSeparataMese(CalcoloImponibileIrpef& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* busta = x.busta;
    if (!pds::dec(busta, bu::BU_TOTALE_FISCALE_2).zero()) {
        if (sbTassazioneSeparataArretrati(ctx, x.altriDati) != 0) return false;
        sbImpostaArretratiAliquotaMedia(ctx);
    } else {
        pds::setDec(busta, bu::BU_1819, Dec{});
    }
    if (!pds::dec(busta, bu::BU_TOTALE_TERZI).zero()) {
        sbTassazioneAliquotaScaglione(ctx);
    } else {
        pds::setDec(busta, bu::BU_TOTALE_TERZI, Dec{});
        pds::setDec(busta, bu::BU_IMPOSTA_ALIQUOTA_SCAGLIONE, Dec{});
        pds::setDec(busta, bu::BU_RITENUTA_ALIQUOTA_SCAGLIONE, Dec{});
    }
    return true;
}

// The earlier payslips of the month: their tax, and the base of the last one into this one's.
void sbBustePrecedentiMese(CalcoloImponibileIrpef& x) {
    if (pds::intero(x.busta, bu::BU_NUMERO) == 0) return;
    char ultima[7];
    fnImponibileIRPEFBustePrecedenti(x.busta, x.sommaPrecedenti, ultima);
    piuBase(x.ctx, ultima, testoLog("Imponibile IRPEF buste precedenti"));
}

// The year's annual amount of the deduction table (the table of the master's year plus one) for
// an adjustment made in another payslip, while the deductions step kept the bonus due: what that
// step refused for want of tax capacity or entitlement stays refused.
Dec fnImportoAnnualeTabella(const char* anagrafica, const pds::Campo& campo, Dec spettante) {
    if (!(spettante > Dec{})) return Dec{};
    char tabella[LUNGHEZZA_DETRAZ] = {};
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(anagrafica, di::DIP_ANNO) + 1, 0, 'I',
                                            "/usr/base/detraz", tabella, 1) != 1)
        return Dec{};
    return pds::dec(tabella, campo);
}

// The bonus rows of the month. Without the year's adjustment in another payslip, the month's
// share of the IRPEF bonus and of the tax-wedge credit due for the year (the deductions step set
// them), on a payslip without the year's adjustment; with the adjustment already made in a
// November or December payslip, the year's amounts proportioned to that adjustment's income and
// to this payslip's deduction days. Then the instalments recovering what earlier employers paid
// in excess.
void sbBonusMese(CalcoloImponibileIrpef& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* busta = x.busta;
    char* anagrafica = ctx->anagraficaDipendente;
    char* supplementare = ctx->datiSupplementariDipendente;
    char* conguaglio = ctx->datiNuovoConguaglio;
    Dec reddito;
    const int regime = fnConguaglioInAltraBusta(ctx, ctx->recordDitta, busta, conguaglio, &reddito,
                                                nullptr, nullptr);
    if (regime == 0 && (!x.portaConguaglio || (x.meseConguaglio && !x.differito))) {
        sbCalcolaBonusIrpef(ctx, anagrafica, supplementare, busta, conguaglio,
                            pds::posto(conguaglio, ab::AB_NC_BONUS_SPETTANTE), 0,
                            CAMPO_LOG_BONUS_MESE);
        if (ctx->datiSBuste != nullptr)
            sbCalcolaBonusCuneoFiscale(
                ctx, anagrafica, supplementare, busta, conguaglio, ctx->datiSBuste,
                pds::posto(ctx->datiSBuste, sb::SB_CREDITO_DL32020_SPETTANTE), 0,
                SEZIONE_CREDITO_MESE, nullptr);
    } else if (regime == 1) {
        char annuo[7], base[7];
        reddito.salva(base, 7);
        fnImportoAnnualeTabella(anagrafica, pds::detraz::DZ_BONUS_ANNUALE,
                                pds::dec(conguaglio, ab::AB_NC_BONUS_SPETTANTE))
            .salva(annuo, 7);
        sbCalcolaBonusIrpefAnnualeRiproporzionato(ctx, anagrafica, busta, annuo,
                                                  CAMPO_LOG_BONUS_RIPROPORZIONATO, base, 1);
        if (ctx->datiSBuste != nullptr) {
            fnImportoAnnualeTabella(anagrafica, pds::detraz::DZ_CREDITO_DL32020,
                                    pds::dec(ctx->datiSBuste, sb::SB_CREDITO_DL32020_SPETTANTE))
                .salva(annuo, 7);
            sbCalcolaBonusCuneoAnnualeRiproporzionato(ctx, anagrafica, busta, ctx->datiSBuste,
                                                      annuo, SEZIONE_CREDITO_RIPROPORZIONATO, base,
                                                      1);
        }
    }
    sbCausaleBonusCuneoRapportiPrecedenti(ctx, anagrafica, supplementare, busta, conguaglio, 0);
    sbCausaleDetrazioniRapportiPrecedenti(ctx, anagrafica, supplementare, busta, conguaglio, 0);
}

// The gross tax of the month; outside the tax on deductions, first the month's share of the
// tax-wedge credit and the pension-fund contributions above the limit. False when the step
// stops.
bool fnImpostaLordaMese(CalcoloImponibileIrpef& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* busta = x.busta;
    if (x.fuoriIrpef) {
        sbCalcolaImpostaLordaBusta(ctx, x.sommaPrecedenti, x.altriDati);
        return true;
    }
    sbBonusMese(x);
    sbEsenzioneSportivi(ctx, busta, ctx->anagraficaDipendente, ctx->recordDitta);
    const bool fondi = !pds::dec(busta, bu::BU_FP_RETRIBUZIONE_CONVENZIONALE).zero() ||
                       !pds::dec(busta, bu::BU_FP_RETRIBUZIONE_UTILE_TFR).zero();
    // The pension-fund contributions of the year above the deductible limit.
    if (!x.portaConguaglio && fondi && fnContributiFondoPensioneAnno(ctx, x.altriDati) != 0)
        return false;
    sbCalcolaImpostaLordaBusta(ctx, x.sommaPrecedenti, x.altriDati);
    sbRicalcoloImposte2011(ctx, ctx->recordDitta, ctx->anagraficaDipendente, busta, x.altriDati);
    return true;
}

// The tax due of the month: the gross tax less the deductions of group 1, a negative one kept
// apart; the further deduction for large families and the refund of the fixed withholding; the
// CIG total, and the tax fields aligned.
void sbImpostaDovutaMese(CalcoloImponibileIrpef& x) {
    CalcoloBustaContext* ctx = x.ctx;
    char* busta = x.busta;
    if (x.fuoriIrpef) {
        sbAzzeraCampiGruppoBusta(busta, ctx->datiSBuste, 1);
        pds::setDec(ctx->datiNuovoConguaglio, ab::AB_NC_DETRAZIONE_TABELLA, Dec{});
    }
    // The deductions of group 1 taken off the tax due.
    pds::setDec(busta, bu::BU_IMPOSTA_DOVUTA, pds::dec(busta, bu::BU_IMPOSTA_LORDA));
    sbSottraiCampiGruppoBusta(busta, ctx->datiSBuste, pds::posto(busta, bu::BU_IMPOSTA_DOVUTA), 1);
    const Dec dovuta = pds::dec(busta, bu::BU_IMPOSTA_DOVUTA);
    if (dovuta < Dec{}) {
        pds::setDec(x.altriDati, ab::AB_IMPOSTA_NEGATIVA, -dovuta);
        pds::setDec(busta, bu::BU_IMPOSTA_DOVUTA, Dec{});
    } else {
        pds::setDec(x.altriDati, ab::AB_IMPOSTA_NEGATIVA, Dec{});
    }
    // The further deduction for large families against the tax, and the refund row of the tax
    // the fixed withholding left over.
    if (!x.fuoriIrpef) {
        sbConguagliaUDATT(ctx, busta, ctx->datiNuovoConguaglio);
        if (pds::lettera(busta, bu::BU_CONGUAGLIO_FISCALE) != 'C')
            sbImpostaRigaRIMDTL(ctx, busta,
                                pds::posto(ctx->datiNuovoConguaglio, ab::AB_NC_CONGUAGLIO_PORTATO));
    }
    pds::setDec(busta, bu::BU_TOTALE_IMPORTI_CIG,
                pds::dec(busta, bu::BU_IMPORTO_CIG) + pds::dec(busta, bu::BU_TOTALE_TIPO_2) +
                    pds::dec(busta, bu::BU_IMPORTO_CIG_2) + pds::dec(busta, bu::BU_TOTALE_TIPO_1));
    sbAllineaCampiImpostaBusta(ctx);
}

}  // namespace

int sbCalcolaImponibileIRPEF(CalcoloBustaContext* ctx, char* altriDati) {
    CalcoloImponibileIrpef x{ctx, altriDati, ctx->recordBusta, ctx->anagraficaDipendente};
    if (!fnAzzeraImpostaBusta(x)) return 0;
    sbRdclavEArrotondamento(x);
    sbRitenuteInpsImponibile(x);
    sbFondiDirigentiImponibile(x);
    sbAltriEntiImponibile(x);
    sbFondiPensioneImponibile(x);
    // The notice and TFR-like indemnities of the month, taxed apart at the TFR rate: their base
    // net of the employee's contributions and their withholding.
    sbTassazioneAltreIndennitaTFR(ctx);
    if (!fnAnticipoTfrMese(x) || !fnTassazioneSeparataMese(x)) return 1;
    // The No Tax Family deduction of the month (tax years 2005 and 2006) on its FNOTAX row, capped
    // at this payslip's own taxable amount.
    if (fnRegoleDeduzioniAnte2007(ctx, x.busta, ctx->recordDitta) == 1)
        sbCausaleFNOTAX(ctx, altriDati);
    sbBustePrecedentiMese(x);
    if (sbTassazioneAgevolataProduttivita(ctx, altriDati) != 0) return 1;
    // The taxable income of the month is final: a projected income of the year is worked again
    // on it, with the month's deductions, before the tax and the credit of the month take them.
    if (!x.fuoriIrpef) sbDetrazioniMeseRedditoProiettato(ctx, altriDati);
    if (!fnImpostaLordaMese(x)) return 1;
    sbImpostaDovutaMese(x);
    return 0;
}

}  // namespace kal::payslip
