#include "payslip_engine/eventi/prospetto_congedo.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/aritmetica_log.hpp"
#include "payslip_engine/contesto/cig_anno_2020.hpp"
#include "payslip_engine/contesto/condizioni_dipendente.hpp"
#include "payslip_engine/contesto/letture_tabelle_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/servizi_busta.hpp"
#include "payslip_engine/contesto/valori_riga.hpp"
#include "payslip_engine/eventi/giorni_prospetto_congedo.hpp"
#include "payslip_engine/eventi/media_importo_fisso.hpp"
#include "payslip_engine/regole_comuni/detrazione_lavoro.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipf.hpp"
#include "platform/descriptors/pag/prospetto_malattia.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabe.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/conversione_euro.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace df = pds::dipf;
namespace di = pds::dip;
namespace lf = labor::files;
namespace pm = pds::prospetto_malattia;
namespace tc = pds::tabco;
namespace te = pds::tabe;
namespace tq = pds::tabqu;
using core::Dec;
using valori::dividi;
using valori::leggi;
using valori::scrivi;

constexpr int DIMENSIONE = 2048;

LogCalcoliArg testoLog(const char* t) {
    LogCalcoliArg d{};
    return fnLogArgTesto(&d, t);
}
// The first year whose payslips keep their amounts in euro.
constexpr int PRIMO_ANNO_EURO = 2002;

// The personalisation `p` begins with one of the codes (each compared over its own length).
bool tra(std::string_view p, std::initializer_list<std::string_view> codici) {
    for (std::string_view c : codici)
        if (p.substr(0, c.size()) == c) return true;
    return false;
}

bool categoriaDiSomma(int categoria) {
    return categoria == VOCI_TIPO_BUSTA_246 || categoria == VOCI_TIPO_BUSTA_235 ||
           categoria == VOCI_PREAVVISO || categoria == VOCI_FISCALE_2 ||
           categoria == VOCI_MALATTIA_INPS || categoria == VOCI_MALATTIA_DITTA ||
           categoria == VOCI_INFORTUNIO_INAIL || categoria == VOCI_INFORTUNIO_DITTA;
}

// The item of definition `d` falls in the category.
bool nellaCategoria(int categoria, const char* d) {
    const std::string p(pds::testo(d, ca::CA_CLASSE));
    const char tipoBusta = pds::lettera(d, ca::CA_TIPO_BUSTA);
    switch (categoria) {
        case VOCI_TIPO_BUSTA_246:
            return tipoBusta == '2' || tipoBusta == '4' || tipoBusta == '6';
        case VOCI_CIG:
            return tra(p, {"CIGOR", "CIGOS", "CIGSS", "CIGST", "CIGFI", "CGDFI", "CIGD", "ASSCI",
                           "CIGOIA", "CIGSIA", "CGSFI"});
        case VOCI_TIPO_BUSTA_235:
            return tipoBusta == '2' || tipoBusta == '3' || tipoBusta == '5';
        case VOCI_PREAVVISO:
            return tra(p, {"PREAV"});
        case VOCI_FISCALE_2:
            return pds::lettera(d, ca::CA_CODICE_FISCALE) == '2';
        case VOCI_MALATTIA_INPS:
            return tra(p, {"INAOMT", "INFAMT", "INMLRP", "INMLSP", "INRCSP", "INTREM", "INRCRP"});
        case VOCI_MALATTIA_DITTA:
            return tra(p, {"ITMLDT", "ITMTDT", "CAREN", "HHLMAL", "GGLMAL", "ASMALG", "ASMALH"});
        case VOCI_INFORTUNIO_INAIL:
            return tra(p, {"INIFIA", "IFRCSP"});
        case VOCI_INFORTUNIO_DITTA:
            return tra(p, {"ITIFDT", "INFORE", "CARINF", "CAREIF", "HHLINF", "GGLINF", "ASINFG",
                           "ASINFH"});
        case VOCI_SOLIDARIETA:
            return tra(p, {"SOLID"});
        case VOCI_CONGEDO:
            return tra(p, {"CONOR", "CDVVGG", "CDVVHH"});
        case VOCI_CON151:
            return tra(p, {"CON151"});
        default:
            return false;
    }
}

// The definition of a stored item; a missing one is told and passed over.
bool leggiDefinizione(int codice, char* d) {
    const int esito =
        labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', "/usr/pag/base/causa", d, 1);
    if (esito == 1) return true;
    char testo[120];
    if (esito == 0)
        std::snprintf(testo, sizeof testo,
                      "Attenzione !! Cod.Causale <%d> non presente in archivio causali", codice);
    else
        std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio: /usr/pag/base/causa",
                      esito);
    base::segnalaDiagnostica(testo);
    return false;
}

// A 7-byte amount of a payslip, in euro.
Dec inEuro(Dec importo, int anno) {
    if (anno >= PRIMO_ANNO_EURO) return importo;
    char x[7];
    scrivi(x, importo);
    labor::svc4::ConvertiCampoinEURO(x, 2);
    return leggi(x);
}

int leggiIndennita(int tabella, char* record) {
    std::memset(record, ' ', DIMENSIONE);
    pds::setLettera(record, tc::TC_TIPO, '3');
    pds::setIntero(record, tc::TC_CONTRATTO_NUMERO, tabella);
    pds::setLettera(record, tc::TC_LIVELLO, 'I');
    return fnLeggiTabellaBusta(0, 0, '3', "/usr/pag/base/tabco", record, 0) == 1 ? 1 : 0;
}

// What a month walk of the statement gathers.
struct Raccolta {
    CalcoloBustaContext* ctx = nullptr;
    const char* prospetto = nullptr;
    const char* tabella = nullptr;
    const pds::Campo* metodo = nullptr;
    bool con151 = false;
    int modo = 0;
    bool meseDelCongedo = false;
    std::vector<char> prima;  // the first usable payslip
    bool trovata = false;
    bool rifiutata = false;
    int giorni[2] = {0, 0};
    Dec totale, lordi;
    Dec categorie[10];
};

Dec somma(const char* busta, int categoria) {
    char x[7];
    scrivi(x, Dec{});
    fnSommaCausaliBustaPerCategoria(busta, x, categoria);
    return leggi(x);
}

int visitaBustaRiferimento(char* busta, void* dati) {
    auto* r = static_cast<Raccolta*>(dati);
    const char metodo = pds::lettera(r->tabella, *r->metodo);
    if (!r->meseDelCongedo && r->modo == 0) {
        if (!r->con151) {
            if (fnSommaCausaliBustaPerCategoria(busta, nullptr, VOCI_CIG) == 1 ||
                fnSommaCausaliBustaPerCategoria(busta, nullptr, VOCI_SOLIDARIETA) == 1 ||
                fnSommaCausaliBustaPerCategoria(busta, nullptr, VOCI_CONGEDO) == 1)
                return 3;
        } else if (fnIsBustaSoloCig(busta) == 1 ||
                   (metodo != '5' && metodo != '6' &&
                    fnSommaCausaliBustaPerCategoria(busta, nullptr, VOCI_CONGEDO) == 1) ||
                   fnSommaCausaliBustaPerCategoria(busta, nullptr, VOCI_CON151) == 1) {
            return 3;
        }
    }
    if (pds::intero(busta, bu::BU_GIORNI) == 0) return 3;
    if (!r->trovata) {
        r->trovata = true;
        r->prima.assign(busta, busta + DIMENSIONE);
        if (pds::lettera(busta, bu::BU_MALATTIA) == 'S' && r->modo == 0) {
            r->rifiutata = true;
            return 2;
        }
    }
    r->giorni[0] += pds::intero(busta, bu::BU_GIORNI);
    r->giorni[1] += pds::intero(busta, bu::BU_FESTIVITA_DOMENICA);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const Dec lordo = inEuro(pds::dec(busta, bu::BU_TOTALE_LORDO), anno);
    const Dec minimale = inEuro(pds::dec(busta, bu::BU_MINIMALE_1209), anno);
    const Dec sgravio = inEuro(pds::dec(busta, bu::BU_BASE_SGRAVIO_A), anno);
    if (pds::lettera(busta, bu::BU_MALATTIA) == 'S')
        for (int c : {VOCI_MALATTIA_INPS, VOCI_MALATTIA_DITTA})
            r->categorie[c] += somma(busta, c);
    if (pds::lettera(busta, bu::BU_INFORTUNIO) == 'S')
        for (int c : {VOCI_INFORTUNIO_INAIL, VOCI_INFORTUNIO_DITTA})
            r->categorie[c] += somma(busta, c);
    if (metodo != '2')
        for (int c : {VOCI_PREAVVISO, VOCI_FISCALE_2})
            r->categorie[c] += somma(busta, c);
    switch (metodo) {
        case '0':
            r->totale += lordo;
            break;
        case '1':
            r->totale += minimale;
            break;
        case '3':
            r->totale += lordo - sgravio;
            break;
        case '4':
            r->totale += minimale + sgravio;
            break;
        default:
            break;
    }
    r->lordi += lordo;
    return 1;
}

// The steps of the daily pay, through the calculation log when a field is given; without one the
// same base arithmetic runs on the same fields and nothing is logged.
struct PassiLog {
    CalcoloBustaContext* ctx;
    int campo;
    CalcoloBustaContext* log() const { return campo >= 0 ? ctx : nullptr; }
    void per(char* w, Dec fattore, const char* descrizione) const {
        char f[7];
        scrivi(f, fattore);
        mul_buf_log(log(), campo, "&", w, testoLog(""), f, testoLog(descrizione), w, testoLog(""));
    }
    void perc(char* w, const char* percentuale, const char* descrizione) const {
        perc_dec_log(log(), campo, "&", w, testoLog(""), percentuale, testoLog(descrizione), w,
                     testoLog(""));
    }
    void piu(char* w, const char* addendo, const char* descrizione) const {
        piu_dec_log(log(), campo, "&", w, testoLog(""), addendo, testoLog(descrizione), w,
                    testoLog(""));
    }
    void sposta(char* w, const char* sorgente, const char* descrizione) const {
        movebyte_log(log(), campo, "&", w, testoLog(""), sorgente, testoLog(descrizione), 7);
    }
    void giorni(char* w, int giorniAnno) const {
        char g[7];
        scrivi(g, Dec::daIntero(giorniAnno));
        div_buf_log(log(), campo, "&", w, testoLog(""), g, testoLog("Giorni dell'anno"), w,
                    testoLog(""));
    }
};

}  // namespace

int fnSommaCausaliBustaPerCategoria(const char* busta, char* importo, int categoria) {
    std::vector<char> causali(DIMENSIONE, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 0;
    const bool sommare = categoriaDiSomma(categoria);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    std::vector<char> d(DIMENSIONE, '\0');
    for (int i = 0; i < 40; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (!leggiDefinizione(codice, d.data())) continue;
        if ((categoria == VOCI_TIPO_BUSTA_246 || categoria == VOCI_TIPO_BUSTA_235) &&
            pds::lettera(causali.data(), cb::CB_SEGNO, i) != 'T')
            continue;
        if (!nellaCategoria(categoria, d.data())) continue;
        if (!sommare) return 1;
        if (importo != nullptr)
            valori::aggiungi(importo, inEuro(pds::dec(causali.data(), cb::CB_IMPORTO, i), anno));
    }
    return 0;
}

int fnIsBustaSoloCig(const char* busta) {
    std::vector<char> causali(DIMENSIONE, '\0');
    if (lf::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return 0;
    bool cig = false;
    std::vector<char> d(DIMENSIONE, '\0');
    for (int i = 0; i < 40; ++i) {
        const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
        if (codice == 0) break;
        if (!leggiDefinizione(codice, d.data())) continue;
        const std::string p(pds::testo(d.data(), ca::CA_CLASSE));
        if (tra(p, {"CIGOR", "CIGOS", "CIGST", "CIGSS", "CGDFI", "CIGFI", "CGSFI", "CIGDE", "SOLID",
                    "SOLFIG"})) {
            cig = true;
        } else if (pds::lettera(d.data(), ca::CA_GRUPPO) != '0' &&
                   !tra(p, {"NGOFE", "NGOPE", "NGOEX"})) {
            return 0;
        }
    }
    return cig && pds::intero(busta, bu::BU_GIORNI) == 0 &&
                   pds::dec(busta, bu::BU_ORE_LAVORATE).zero()
               ? 1
               : 0;
}

int fnIsImportoFissoPartTime(const char* anagrafica, int escludiOrizzontale,
                             const CalcoloBustaContext* ctx) {
    if (pds::dec(anagrafica, di::DIP_ORE_MENSILI_PROPRIE).zero()) return 0;
    if (ctx->tabelle.codiceRetribuzioneQualifica[1] != '2' &&
        pds::lettera(anagrafica, di::DIP_FLAG_PART_TIME) != 'S')
        return 0;
    if (escludiOrizzontale != 0 && fnTipoPartTimeBusta(anagrafica, ctx->datiNuovoConguaglio) == 'O')
        return 0;
    return 1;
}

int fnTipoCalcoloProspetto(const char* anagrafica, const char* tabellaIndennita,
                           const char* qualifica, const char* busta, const CalcoloBustaContext* ctx,
                           const pds::Campo& metodo) {
    if (pds::lettera(tabellaIndennita, metodo) == '5' &&
        fnIsImportoFissoPartTime(anagrafica, 1, ctx) == 1)
        return 4;
    if (fnQualificaAGiorniProspetto(ctx, qualifica, tabellaIndennita))
        return pds::intero(busta, bu::BU_CODICE_CASSA_EDILE) != 0 ? 1 : 2;
    return 3;
}

int fnSommaBusteMeseRiferimento(CalcoloBustaContext* ctx, char* bustaRiferimento,
                                const char* prospetto, int anno, int mese, int modo,
                                const char* tabellaIndennita, int giorni[2],
                                const pds::Campo& metodo, const char* personalizzazione) {
    Raccolta r;
    r.ctx = ctx;
    r.prospetto = prospetto;
    r.tabella = tabellaIndennita;
    r.metodo = &metodo;
    r.con151 = std::string_view(personalizzazione).substr(0, 6) == "CON151";
    r.modo = modo;
    r.meseDelCongedo = anno == pds::intero(prospetto, pm::PM_ANNO_CALENDARIO) &&
                       mese == pds::intero(prospetto, pm::PM_MESE_CALENDARIO);
    const int dipendente = pds::intero(prospetto, pm::PM_DIPENDENTE);
    if (lf::fnLAVFunzioneStandardLetturaBusteW32(anno, mese, dipendente, "B", 0, mese, ' ', 0, 0,
                                                 &visitaBustaRiferimento, &r) < 0)
        return 0;
    if (!r.trovata || r.rifiutata) return 0;
    giorni[0] += r.giorni[0];
    giorni[1] += r.giorni[1];
    std::memcpy(bustaRiferimento, r.prima.data(), DIMENSIONE);
    const char m = pds::lettera(tabellaIndennita, metodo);
    const Dec* c = r.categorie;
    if (m == '0' || m == '3') {
        pds::setDec(bustaRiferimento, bu::BU_TOTALE_LORDO,
                    r.totale - c[VOCI_FISCALE_2] - c[VOCI_PREAVVISO] - c[VOCI_MALATTIA_INPS] -
                        c[VOCI_MALATTIA_DITTA] - c[VOCI_INFORTUNIO_INAIL] -
                        c[VOCI_INFORTUNIO_DITTA]);
    } else if (m == '1' || m == '4') {
        pds::setDec(
            bustaRiferimento, bu::BU_MINIMALE_1209,
            r.totale - c[VOCI_PREAVVISO] - c[VOCI_MALATTIA_DITTA] - c[VOCI_INFORTUNIO_DITTA]);
        pds::setDec(bustaRiferimento, bu::BU_TOTALE_LORDO, r.lordi);
    }
    return 1;
}

int fnCercaMeseRiferimentoProspetto(CalcoloBustaContext* ctx, char* prospetto,
                                    char* bustaRiferimento, int riusa, const char* tabellaIndennita,
                                    const pds::Campo& metodo, const char* personalizzazione) {
    if (riusa != 0 && pds::intero(prospetto, pm::PM_MESE_RIFERIMENTO) != 0 &&
        pds::intero(prospetto, pm::PM_ANNO_RIFERIMENTO) != 0)
        return 1;
    const int annoCongedo = pds::intero(prospetto, pm::PM_ANNO_CALENDARIO);
    const int meseCongedo = pds::intero(prospetto, pm::PM_MESE_CALENDARIO);
    int anno = annoCongedo;
    int mese = meseCongedo;
    int trovato = 0;
    for (;;) {
        if (--mese == 0) {
            mese = 12;
            --anno;
        }
        // January of the third year before the leave is the last month tried.
        if (anno < annoCongedo - 3 && mese >= meseCongedo) break;
        int giorni[2] = {0, 0};
        if (fnSommaBusteMeseRiferimento(ctx, bustaRiferimento, prospetto, anno, mese, 0,
                                        tabellaIndennita, giorni, metodo, personalizzazione) == 1) {
            trovato = 1;
            break;
        }
    }
    pds::setIntero(prospetto, pm::PM_MESE_RIFERIMENTO, mese);
    pds::setIntero(prospetto, pm::PM_ANNO_RIFERIMENTO, anno);
    return trovato;
}

int sbCalcolaImportiProspetto(CalcoloBustaContext* ctx, const char* bustaRiferimento,
                              char* prospetto, const char* tabellaIndennita, const char* qualifica,
                              const int giorni[2], const pds::Campo& metodo,
                              const char* personalizzazione) {
    std::vector<char> anagrafica(2 * DIMENSIONE, '\0');
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(
            anagrafica.data(), pds::intero(prospetto, pm::PM_ANNO),
            pds::intero(prospetto, pm::PM_DIPENDENTE), 1, 1) != 0)
        return 1;
    const char* a = anagrafica.data();
    const char* b = bustaRiferimento;
    char* s = prospetto;
    const char m = pds::lettera(tabellaIndennita, metodo);
    const Dec lordo = pds::dec(b, bu::BU_TOTALE_LORDO);
    Dec imponibile = pds::dec(b, bu::BU_MINIMALE_1209);
    if (pds::intero(a, di::DIP_CODICE_CONTRATTO_SPETTACOLO) != 0 && lordo <= imponibile &&
        (m == '1' || m == '4'))
        imponibile = lordo;
    pds::setDec(s, pm::PM_IMPONIBILE_RIFERIMENTO, imponibile);
    pds::setDec(s, pm::PM_RETRIBUZIONE_RIFERIMENTO, pds::dec(b, bu::BU_RETRIBUZIONE_MENSILE));
    pds::setDec(s, pm::PM_LORDO_BUSTA_RIFERIMENTO, lordo);
    pds::setDec(s, pm::PM_ELEMENTI_RIFERIMENTO, pds::dec(b, bu::BU_TOTALE_ELEMENTI_TESTATA));

    const bool fissoPartTime = fnIsImportoFissoPartTime(a, 0, ctx) == 1;
    if (m == '5' && fnIsImportoFissoPartTime(a, 1, ctx) == 1) {
        sbMediaAnnuaImportoFisso(s, a, ctx, qualifica, tabellaIndennita);
        pds::setDec(s, pm::PM_GIORNALIERA_TOTALE,
                    pds::dec(s, pm::PM_RETRIBUZIONE_GIORNALIERA) +
                        pds::dec(s, pm::PM_MENSILITA_GIORNALIERE));
        return 0;
    }
    const Dec divisore = pds::dec(a, di::DIP_ORE_TEMPO_PIENO);
    const Dec oreFisse = pds::dec(a, di::DIP_ORE_MENSILI_PROPRIE);
    const bool con151 = std::string_view(personalizzazione).substr(0, 6) == "CON151";
    const bool domicilio = pds::lettera(a, di::DIP_LAVORO_DOMICILIO) == 'S';
    Dec w;
    if (domicilio) {
        w = pds::dec(b, bu::BU_IMPONIBILE_DOMICILIO);
    } else if (pds::lettera(a, di::DIP_TIPO_DIPENDENTE) != 'N' &&
               pds::lettera(a, di::DIP_REGIME_COOPERATIVA) == 'S') {
        // A cooperative member on conventional wages: the period's conventional monthly pay of
        // the contract (DPR 602/1970), for a fixed-hours part-timer in proportion to his hours.
        w = valori::leggi(ctx->contributiInps.minimaleMensile);
        if (w.zero()) {
            base::segnalaDiagnostica(
                "Prospetto indennit\xe0 congedo: il contratto del socio di cooperativa non ha la "
                "retribuzione convenzionale del periodo");
            return 1;
        }
        if (fissoPartTime) w = dividi(w, divisore) * pds::dec(b, bu::BU_GG_ORE_MINIMALE);
    } else if (m == '1' || m == '4') {
        w = imponibile;
    } else if (m == '2') {
        w = pds::dec(b, bu::BU_RETRIBUZIONE_MENSILE);
        if (fissoPartTime) w = dividi(w, divisore) * oreFisse;
    } else if (m == '0' || m == '3') {
        w = lordo;
    } else if (con151 && m == '6') {
        w = pds::dec(b, bu::BU_RETRIBUZIONE_MENSILE);
    } else if (m == '5') {
        sbRetribuzioneMesePrecedente(s, a, ctx);
        w = pds::dec(s, pm::PM_LORDO_RIFERIMENTO);
    }
    if (m == '0' || m == '1' || m == '3' || m == '4') {
        const char tipoPaga = pds::lettera(b, bu::BU_PART_TIME);
        const Dec percentuale = pds::dec(b, bu::BU_PERCENTUALE_PART_TIME);
        if (tipoPaga == 'F' && fissoPartTime)
            w = dividi(w, divisore) * oreFisse;
        else if (tipoPaga == 'P' && !fissoPartTime && !percentuale.zero())
            w = dividi(w, percentuale) * valori::cento();
    }
    pds::setDec(s, pm::PM_LORDO_RIFERIMENTO, w);

    for (const pds::Campo* f :
         {&pm::PM_CONGEDO_490, &pm::PM_CONGEDO_617, &pm::PM_CONGEDO_560, &pm::PM_DIVISORE_MENSILITA,
          &pm::PM_MENSILITA_MESE, &pm::PM_MENSILITA_GIORNALIERE})
        pds::setDec(s, *f, Dec{});

    // The additional monthly pays that count for the indemnity, from August 2022 where the table
    // admits them: the 13th and the 14th of the month's ordinary pay without the items that do
    // not accrue them.
    const int annoCongedo = pds::intero(s, pm::PM_ANNO_CALENDARIO);
    const bool daAgosto2022 =
        annoCongedo > 2022 || (annoCongedo == 2022 && pds::intero(s, pm::PM_MESE_CALENDARIO) >= 8);
    if (pds::lettera(tabellaIndennita, tc::TC_MENSILITA_CONGEDO) == 'S' && daAgosto2022) {
        const Dec ordinaria = pds::dec(b, bu::BU_RETRIBUZIONE_MENSILE);
        if (pds::intero(b, bu::BU_CODICE_CASSA_EDILE) == 0) {
            std::vector<char> contratto(DIMENSIONE, '\0');
            const int codice = pds::intero(b, bu::BU_CONTRATTO_NUMERO);
            pds::setLettera(contratto.data(), tc::TC_TIPO, '1');
            pds::setIntero(contratto.data(), tc::TC_CONTRATTO_NUMERO, codice);
            pds::setLettera(contratto.data(), tc::TC_LIVELLO, pds::lettera(b, bu::BU_LIVELLO));
            if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, '1', "/usr/pag/base/tabco",
                                                    contratto.data(), 0) != 1)
                return 1;
            const Dec dodici = Dec::daIntero(12);
            Dec tredicesima = dividi(ordinaria - somma(b, VOCI_TIPO_BUSTA_246), dodici);
            Dec baseQuattordicesima = ordinaria;
            if (pds::lettera(ctx->datiSupplementariDipendente,
                             pds::dipa::DA_SENZA_SCATTI_QUATTORDICESIMA) == 'S')
                baseQuattordicesima = baseQuattordicesima - pds::dec(b, bu::BU_SCATTI);
            Dec quattordicesima =
                dividi(baseQuattordicesima - somma(b, VOCI_TIPO_BUSTA_235), dodici);
            const bool tredicesimaMaturata = pds::lettera(a, di::DIP_TREDICESIMA) == 'S';
            const bool quattordicesimaMaturata = pds::lettera(a, di::DIP_QUATTORDICESIMA) == 'S';
            if (fissoPartTime) {
                if (tredicesimaMaturata) {
                    tredicesima = dividi(tredicesima, divisore) * oreFisse;
                    const Dec rapporto = pds::dec(a, di::DIP_RAPPORTO_TREDICESIMA);
                    if (!rapporto.zero()) tredicesima = dividi(tredicesima, oreFisse) * rapporto;
                    valori::aggiungi(s, pm::PM_MENSILITA_MESE, tredicesima);
                }
                if (quattordicesimaMaturata) {
                    quattordicesima = dividi(quattordicesima, divisore) * oreFisse;
                    const Dec rapporto = pds::dec(a, di::DIP_RAPPORTO_QUATTORDICESIMA);
                    if (!rapporto.zero())
                        quattordicesima = dividi(quattordicesima, oreFisse) * rapporto;
                    valori::aggiungi(s, pm::PM_MENSILITA_MESE, quattordicesima);
                }
            } else {
                if (tredicesimaMaturata) {
                    const Dec mesi = pds::dec(contratto.data(), tc::TC_MESI_TREDICESIMA);
                    if (!mesi.zero()) tredicesima = dividi(tredicesima, divisore) * mesi;
                    valori::aggiungi(s, pm::PM_MENSILITA_MESE, tredicesima);
                }
                if (quattordicesimaMaturata) {
                    const Dec mesi = pds::dec(contratto.data(), tc::TC_MESI_QUATTORDICESIMA);
                    if (!mesi.zero()) quattordicesima = dividi(quattordicesima, divisore) * mesi;
                    valori::aggiungi(s, pm::PM_MENSILITA_MESE, quattordicesima);
                }
            }
        } else {
            // A building worker's 13th and holiday pay come from the Cassa Edile: the fund's
            // additional-pay percentage of the ordinary pay.
            Dec aggiuntive = valori::perc(
                ordinaria, valori::leggi(ctx->tabelle.cassaEdile.percentualeAggiuntiva));
            if (fissoPartTime) aggiuntive = dividi(aggiuntive, divisore) * oreFisse;
            pds::setDec(s, pm::PM_MENSILITA_MESE, aggiuntive);
        }
    }

    // The days of the reference month, for the qualifications counted in working days.
    if (fnQualificaAGiorniProspetto(ctx, qualifica, tabellaIndennita)) {
        pds::setDec(s, pm::PM_GIORNI_MESE_RIFERIMENTO, Dec::daIntero(giorni[0]));
        sbGiorniVociGORIP(b, s, a);
        pds::setDec(s, pm::PM_GIORNI_175, Dec{});
        const Dec festivita = Dec::daIntero(giorni[1]);
        if (pds::dec(s, pm::PM_GIORNI_FERIE) >= festivita)
            pds::setDec(s, pm::PM_GIORNI_FERIE, pds::dec(s, pm::PM_GIORNI_FERIE) - festivita);
        const Dec totale = pds::dec(s, pm::PM_GIORNI_MESE_RIFERIMENTO) +
                           pds::dec(s, pm::PM_GIORNI_FERIE) + pds::dec(s, pm::PM_GIORNI_ASSENZE) +
                           pds::dec(s, pm::PM_GIORNI_RIPOSO);
        pds::setDec(s, pm::PM_GIORNI_TOTALI, totale);
        // A calendar with Saturdays off adds a fifth to the days (three decimals).
        Dec sabati;
        if (pds::lettera(tabellaIndennita, tc::TC_MAGGIORAZIONE_SABATI) == 'S' &&
            fnCalendarioHaGiorniSDipendente(nullptr, a, ctx) == 1)
            sabati = (totale * Dec::daScalato(20000)).arrotondato(3);
        pds::setDec(s, pm::PM_GIORNI_SABATI, sabati);
        pds::setDec(s, pm::PM_GIORNI_DIVISORE, sabati + totale);
    }

    if (domicilio) {
        // Without the days of his work orders a home worker's daily pay is not worked out.
        if (sbGiorniLavoroDomicilio(b, s, a, ctx) != 0) return 1;
    } else if (const char c = pds::lettera(s, pm::PM_DIVISORE_DA_CALCOLARE); c == ' ' || c == '\0')
        sbDivisoreGiornalieroProspetto(ctx, s, b, a, qualifica, tabellaIndennita,
                                       personalizzazione);

    pds::setDec(
        s, pm::PM_RETRIBUZIONE_GIORNALIERA,
        dividi(pds::dec(s, pm::PM_LORDO_RIFERIMENTO), pds::dec(s, pm::PM_DIVISORE_GIORNALIERO)));
    pds::setDec(
        s, pm::PM_GIORNALIERA_TOTALE,
        pds::dec(s, pm::PM_RETRIBUZIONE_GIORNALIERA) + pds::dec(s, pm::PM_MENSILITA_GIORNALIERE));
    return 0;
}

namespace {

// The parental or violence-victim leave's statement from its reference month: the month's
// amounts worked out and copied into the payslip's new-adjustment data (the daily pay that values
// the row at 1597) and its 'S' record. A month whose payslips the mode-2 walk finds unusable
// leaves its reference month and year cleared, the rest as it was. 1 done; 0 when the amounts
// cannot be worked out (nothing copied).
int congedoDalProspetto(CalcoloBustaContext* ctx, char* riferimento, char* s, const char* tabella,
                        const char* qualifica, const pds::Campo& metodo,
                        const char* personalizzazione) {
    char* nc = ctx->datiNuovoConguaglio;
    int giorni[2] = {0, 0};
    if (fnSommaBusteMeseRiferimento(ctx, riferimento, s, pds::intero(s, pm::PM_ANNO_RIFERIMENTO),
                                    pds::intero(s, pm::PM_MESE_RIFERIMENTO), 2, tabella, giorni,
                                    metodo, personalizzazione) != 1) {
        pds::setIntero(nc, ab::AB_NC_CONGEDO_1712, 0, 2);
        pds::setIntero(nc, ab::AB_NC_CONGEDO_1712, 0, 3);
        return 1;
    }
    pds::setLettera(s, pm::PM_TIPO_DIVISORE, pds::lettera(nc, ab::AB_NC_TIPO_DIVISORE_CONGEDO));
    if (sbCalcolaImportiProspetto(ctx, riferimento, s, tabella, qualifica, giorni, metodo,
                                  personalizzazione) != 0)
        return 0;
    const auto copia = [&](const pds::Campo& verso, int indice, const pds::Campo& da) {
        pds::setDec(nc, verso, pds::dec(s, da), indice);
    };
    copia(ab::AB_NC_CONGEDO_PARENTALE, 0, pm::PM_GIORNALIERA_TOTALE);
    copia(ab::AB_NC_CONGEDO_1826, 0, pm::PM_GIORNALIERA_TOTALE);
    copia(ab::AB_NC_CONGEDO_1826, 1, pm::PM_GIORNI_DIVISORE);
    copia(ab::AB_NC_CONGEDO_1677, 0, pm::PM_LORDO_RIFERIMENTO);
    copia(ab::AB_NC_CONGEDO_1677, 1, pm::PM_DIVISORE_GIORNALIERO);
    copia(ab::AB_NC_CONGEDO_1677, 2, pm::PM_RETRIBUZIONE_GIORNALIERA);
    copia(ab::AB_NC_CONGEDO_1677, 3, pm::PM_GIORNI_MESE_RIFERIMENTO);
    copia(ab::AB_NC_CONGEDO_1677, 4, pm::PM_GIORNI_ASSENZE);
    copia(ab::AB_NC_CONGEDO_1749, 0, pm::PM_GIORNI_175);
    copia(ab::AB_NC_CONGEDO_1789, 0, pm::PM_GIORNI_FERIE);
    copia(ab::AB_NC_CONGEDO_1798, 0, pm::PM_GIORNI_RIPOSO);
    copia(ab::AB_NC_CONGEDO_1798, 1, pm::PM_GIORNI_TOTALI);
    copia(ab::AB_NC_CONGEDO_1615, 0, pm::PM_GIORNI_SABATI);
    copia(ab::AB_NC_CONGEDO_1604, 0, pm::PM_TOTALE_DENUNCE);
    pds::setIntero(nc, ab::AB_NC_CONGEDO_1675, pds::intero(s, pm::PM_MESI_DENUNCE));
    pds::setIntero(nc, ab::AB_NC_CONGEDO_1712, pds::intero(s, pm::PM_DIVISORE_MENSILE), 0);
    pds::setIntero(nc, ab::AB_NC_CONGEDO_1712, pds::intero(s, pm::PM_MESE_RIFERIMENTO), 2);
    pds::setIntero(nc, ab::AB_NC_CONGEDO_1712, pds::intero(s, pm::PM_ANNO_RIFERIMENTO), 3);
    if (char* sb = ctx->datiSBuste; sb != nullptr) {
        pds::setDec(sb, pds::sbuste::SB_CONGEDO_MENSILITA_MESE, pds::dec(s, pm::PM_MENSILITA_MESE));
        pds::setDec(sb, pds::sbuste::SB_CONGEDO_DIVISORE_MENSILITA,
                    pds::dec(s, pm::PM_DIVISORE_MENSILITA));
        pds::setDec(sb, pds::sbuste::SB_CONGEDO_MENSILITA, pds::dec(s, pm::PM_RATEO_MENSILITA));
    }
    return 1;
}

}  // namespace

int fnProspettoIndennitaCongedo(CalcoloBustaContext* ctx, char* busta, char* anagrafica,
                                char* giornaliera, const char* personalizzazione, int n,
                                const char* definizione, int campoLog) {
    const std::string_view p(personalizzazione != nullptr ? personalizzazione : "");
    const bool congedo =
        p.substr(0, 5) == "CONOR" || p.substr(0, 6) == "CDVVGG" || p.substr(0, 6) == "CDVVHH";
    if (!congedo && p.substr(0, 6) != "CON151") return 0;
    const pds::Campo& metodo =
        congedo ? tc::TC_METODO_PROSPETTO_CONGEDO : tc::TC_METODO_PROSPETTO_CON151;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const bool importoFisso = fnDipendenteConImportoFisso(ctx) == 1;
    const int giorniAnno = fnAnnoBisestile(anno) != 0 ? 366 : 365;
    char massimale[7];
    scrivi(massimale, Dec{});
    std::vector<char> tabe(DIMENSIONE, '\0');
    pds::setLettera(tabe.data(), te::TE_TIPO, te::TIPO_OPZIONI_GENERALI);
    if (labor::svc4::LeggiArchivioLire_Euro(1, 0, te::TIPO_OPZIONI_GENERALI, "/usr/pag/base/tabe",
                                            tabe.data(), 1) == 1)
        fnDividiDecimalePerIntero(giorniAnno, pds::posto(tabe.data(), te::TE_IMPORTO_MC1),
                                  massimale);

    // The statement: the payslip's key with kind 'N' and number 0, the leave in the payslip's
    // month unless the row carries the leave's own date.
    std::vector<char> prospetto(DIMENSIONE, '\0');
    pds::recordVuoto(pm::tracciato, prospetto.data());
    char* s = prospetto.data();
    pds::setLettera(s, pm::PM_TIPO, pds::lettera(busta, bu::BU_TIPO));
    pds::setIntero(s, pm::PM_ANNO, anno);
    pds::setIntero(s, pm::PM_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(s, pm::PM_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(s, pm::PM_GENERE, 'N');
    pds::setIntero(s, pm::PM_NUMERO, 0);
    pds::setIntero(s, pm::PM_ANNO_CALENDARIO, anno);
    pds::setIntero(s, pm::PM_MESE_CALENDARIO, pds::intero(busta, bu::BU_MESE));
    if (n >= 0 && definizione != nullptr) {
        const std::string evento(pds::testo(definizione, ca::CA_CODICE_DM10));
        const char* r = ctx->righeCausali[n];
        if ((evento == "S119" || evento == "S121" || evento == "S122" ||
             fnIsCausaleConorSenzaEventoCig(pds::intero(definizione, ca::CA_CODICE)) != 0) &&
            pds::lettera(r, pds::riga_causale_busta::RCB_FLAG_PERIODO) == 'S') {
            const core::DataCivile d =
                core::dataDaNumero(pds::data(r, pds::riga_causale_busta::RCB_DATA_INIZIO));
            pds::setIntero(s, pm::PM_ANNO_CALENDARIO, d.anno);
            pds::setIntero(s, pm::PM_MESE_CALENDARIO, d.mese);
        }
    }
    pds::setIntero(s, pm::PM_POSIZIONE_INPS, pds::intero(busta, bu::BU_POSIZIONE_INPS));
    pds::setIntero(s, pm::PM_ANNO_RIFERIMENTO, 0);
    pds::setIntero(s, pm::PM_MESE_RIFERIMENTO, 0);

    std::vector<char> tabella(DIMENSIONE, '\0');
    if (leggiIndennita(pds::intero(anagrafica, di::DIP_TABELLA_INDENNITA), tabella.data()) != 1)
        return 0;
    std::vector<char> datiF(DIMENSIONE, '\0');
    if (lf::fnLAVAccessoDatiSupplementariDipFDipendentiW32(
            datiF.data(), pds::intero(anagrafica, di::DIP_ANNO),
            pds::intero(anagrafica, di::DIP_NUMERO), 1, 1) == 0) {
        const char proprio = pds::lettera(datiF.data(), df::DF_METODO_PROSPETTO_CONGEDO);
        if (proprio != ' ' && proprio != '\0')
            pds::setLettera(tabella.data(), tc::TC_METODO_PROSPETTO_CONGEDO, proprio);
    }
    std::vector<char> qualifica(DIMENSIONE, '\0');
    pds::setData(qualifica.data(), tq::TQ_DATA_PERIODO, pds::data(busta, bu::BU_DATA));
    if (fnLeggiTabellaBusta(pds::intero(anagrafica, di::DIP_QUALIFICA), 1, '2',
                            "/usr/pag/base/tabqu", qualifica.data(), 0) != 1)
        return 0;

    char* conguaglio = ctx->datiNuovoConguaglio;
    if (congedo && conguaglio != nullptr)
        pds::setIntero(conguaglio, ab::AB_NC_CONGEDO_1712,
                       fnTipoCalcoloProspetto(anagrafica, tabella.data(), qualifica.data(), busta,
                                              ctx, metodo),
                       1);

    std::vector<char> riferimento(DIMENSIONE, '\0');
    // A search that ends without a month leaves in the statement the first month past its window:
    // no payslip of that month stands for the leave.
    const int trovato = fnCercaMeseRiferimentoProspetto(ctx, s, riferimento.data(), 0,
                                                        tabella.data(), metodo, personalizzazione);
    if (congedo)
        return trovato == 1 && conguaglio != nullptr
                   ? congedoDalProspetto(ctx, riferimento.data(), s, tabella.data(),
                                         qualifica.data(), metodo, personalizzazione)
                   : 0;
    bool dalProspetto = false;
    if (trovato == 1 && pds::intero(s, pm::PM_MESE_RIFERIMENTO) != 0 &&
        pds::intero(s, pm::PM_ANNO_RIFERIMENTO) != 0) {
        int giorni[2] = {0, 0};
        if (fnSommaBusteMeseRiferimento(ctx, riferimento.data(), s,
                                        pds::intero(s, pm::PM_ANNO_RIFERIMENTO),
                                        pds::intero(s, pm::PM_MESE_RIFERIMENTO), 2, tabella.data(),
                                        giorni, metodo, personalizzazione) == 1) {
            // Amounts that cannot be worked out give no daily pay: the leave is not valued on
            // a part of its figures.
            if (sbCalcolaImportiProspetto(ctx, riferimento.data(), s, tabella.data(),
                                          qualifica.data(), giorni, metodo, personalizzazione) != 0)
                return 0;
            dalProspetto = true;
        }
    }

    // The daily pay: the yearly pay (twelve months, with the additional pays the table admits)
    // over the days of the year.
    const PassiLog log{ctx, campoLog};
    const bool orizzontale = fnTipoPartTimeBusta(anagrafica, ctx->datiNuovoConguaglio) == 'O';
    char w[7];
    scrivi(w, Dec{});
    if (dalProspetto) {
        log.sposta(w, pds::posto(s, pm::PM_LORDO_RIFERIMENTO), "Retribuzione lorda");
        char mensilita[7];
        scrivi(mensilita, Dec{});
        if (pds::lettera(tabella.data(), tc::TC_MENSILITA_CON151) == 'S')
            for (int k = 0; k < 4; ++k)
                valori::aggiungi(mensilita, pds::dec(ctx->altriDatiBusta, ab::AB_IMPORTI_FSTA, k));
        const bool fissoMetodo6 =
            pds::lettera(tabella.data(), tc::TC_METODO_PROSPETTO_CON151) == '6' && importoFisso;
        if (!fissoMetodo6 || orizzontale) {
            if (fissoMetodo6)
                log.perc(w, pds::posto(anagrafica, di::DIP_PERCENTUALE_PART_TIME),
                         "Percentuale part-time");
            if (!leggi(mensilita).zero()) log.piu(w, mensilita, "Mensilit\xe0 aggiuntive");
            log.per(w, Dec::daIntero(12), "Mensilit\xe0");
            log.giorni(w, giorniAnno);
        }
    } else {
        log.sposta(w, pds::posto(busta, bu::BU_RETRIBUZIONE_MENSILE), "Importo ordinario");
        if (importoFisso && !orizzontale) {
            log.sposta(w, pds::posto(busta, bu::BU_PAGA_GIORNALIERA), "Retribuzione giornaliera");
        } else {
            if (importoFisso)
                log.perc(w, pds::posto(anagrafica, di::DIP_PERCENTUALE_PART_TIME),
                         "Percentuale part-time");
            log.per(w, Dec::daIntero(12), "Mensilit\xe0");
            log.giorni(w, giorniAnno);
        }
    }

    // The daily ceiling of the leave.
    if (giornaliera != nullptr && !leggi(w).zero()) {
        if (leggi(w) >= leggi(massimale)) {
            char numero[20];
            std::snprintf(numero, sizeof numero, "%12s", leggi(massimale).testo(2).c_str());
            base::FormatStr(numero, 5, 12, 2);
            std::string testo(numero);
            testo.erase(0, std::min(testo.find_first_not_of(' '), testo.size()));
            testo =
                "L'importo giornaliero della retribuzione \xe8 uguale o superiore al massimale "
                "giornaliero di indennizzo per congedo straordinario art. 42 c.5 D.lgs. "
                "151/01 di Euro " +
                testo + ".";
            fnMessaggioBusta(0, 0, 0, 12, testo.c_str());
            log.sposta(w, massimale, "Massimale annuo art. 42 c.5 D.Lgs. 151/2001");
        }
    }
    if (giornaliera != nullptr) std::memcpy(giornaliera, w, 7);
    return 1;
}

}  // namespace kal::payslip
