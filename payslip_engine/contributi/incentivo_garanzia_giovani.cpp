#include "payslip_engine/contributi/incentivo_garanzia_giovani.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/calcolo_fondo_log.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contributi/contributo_addizionale_naspi.hpp"
#include "payslip_engine/contributi/rilievo_contributi.hpp"
#include "payslip_engine/contributi/rilievo_elementi.hpp"
#include "payslip_engine/contributi/rilievo_supporto.hpp"
#include "payslip_engine/eventi/righe_causali.hpp"
#include "payslip_engine/regole_comuni/righe_causali.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/calctrace/archivio_log.hpp"
#include "platform/calctrace/modifica_log.hpp"
#include "platform/calctrace/passi_log.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/handle.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/tabcosti.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace ab = pds::abuste;
namespace bu = pds::buste;
namespace cb = pds::cbuste;
namespace da = pds::dipa;
namespace rb = pds::rbuste;

constexpr int LOG_INCENTIVO = 98;
constexpr const char* ARCHIVIO_CAUSALI = "/usr/pag/base/causa";
constexpr const char* ARCHIVIO_COSTI = "/usr/pag/base/tabcosti";
constexpr int ELEMENTI_PRIMA_FASE = 22;
constexpr int RATEI = 23;

// The contribution types of an apprentice with a percentage incentive, and their percentages.
struct TipoPercentuale {
    const char* tipo[2];
    Dec percentuale;
};
const TipoPercentuale TIPI_PERCENTUALE[3] = {{{"J6", "K6"}, Dec::daScalato(150000)},
                                             {{"J7", "K7"}, Dec::daScalato(300000)},
                                             {{"J8", "K8"}, Dec::daScalato(1000000)}};
int indicePercentuale(std::string_view tipo) {
    for (int k = 0; k < 3; ++k)
        for (const char* t : TIPI_PERCENTUALE[k].tipo)
            if (tipo == t) return k;
    return -1;
}

int codiceDitta(const char* ditta) {
    return pds::intero(ditta, pds::ditte::DT_DITTA);
}

bool leggiDefinizione(int codice, std::vector<char>& d) {
    d.assign(2048, '\0');
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSALI, d.data(), 0) == 1;
}

std::string codiceDM10(const char* supplementari) {
    const std::string_view c = pds::testo(supplementari, da::DA_CODICE_DM10_GARANZIA);
    if (c.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos) return "GAGI";
    char t[5];
    std::snprintf(t, sizeof t, "%4.4s", std::string(c).c_str());
    return t;
}

// The month lies in the incentive's period: its last day within the period, or the period
// ending inside it.
bool meseNelPeriodo(const char* supplementari, const char* busta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int32_t primo = core::numeroGiorno(anno, mese, 1);
    const int32_t ultimo = core::numeroGiorno(anno, mese, core::giorniNelMese(anno, mese));
    const int32_t inizio = pds::data(supplementari, da::DA_INIZIO_GARANZIA);
    const int32_t fine = pds::data(supplementari, da::DA_FINE_GARANZIA);
    return (ultimo >= inizio && ultimo <= fine) || (fine >= primo && fine <= ultimo);
}

Dec arrotonda(Dec d) {
    return valori::arrotonda(d, 0);
}

// One logged step of the incentive's section: a and b with their texts, the result returned;
// without a log (nullptr) the plain arithmetic.
using PassoLog = int (*)(LogCalcoliBinding, int, const char*, const char*, LogCalcoliArg,
                         const char*, LogCalcoliArg, char*, LogCalcoliArg);
using PassoSemplice = int (*)(const char*, const char*, char*);
Dec passoLog(PassoLog registrato, PassoSemplice semplice, const LogCalcoliBinding* log, Dec a,
             const char* ta, Dec b, const char* tb) {
    char x[7], y[7], r[7] = {};
    a.salva(x, 7);
    b.salva(y, 7);
    if (log != nullptr)
        registrato(*log, LOG_INCENTIVO, "&", x, fondo_log::descrizione(ta), y,
                   fondo_log::descrizione(tb), r, fondo_log::descrizione(""));
    else
        semplice(x, y, r);
    return Dec::carica(r, 7);
}
Dec piuLog(const LogCalcoliBinding* log, Dec a, const char* ta, Dec b, const char* tb) {
    return passoLog(calclog::piu_dec_log, base::piu_dec, log, a, ta, b, tb);
}
Dec menoLog(const LogCalcoliBinding* log, Dec a, const char* ta, Dec b, const char* tb) {
    return passoLog(calclog::meno_dec_log, base::meno_dec, log, a, ta, b, tb);
}
Dec percLog(const LogCalcoliBinding* log, Dec a, const char* ta, Dec b, const char* tb) {
    return passoLog(calclog::perc_dec_log, base::perc_dec, log, a, ta, b, tb);
}
Dec dividiLog(const LogCalcoliBinding* log, Dec a, const char* ta, Dec b, const char* tb) {
    return passoLog(calclog::div_buf_log, base::div_buf, log, a, ta, b, tb);
}

// The salary cost's elements of one block of the cost record.
void sommaGruppo(const char* rbuste, Dec& costo, const LogCalcoliBinding* log, const char* busta,
                 std::initializer_list<int> codici, bool ratei) {
    const int n = ratei ? RATEI : ELEMENTI_PRIMA_FASE;
    for (int i = 0; i < n; ++i) {
        const int codice =
            pds::intero(rbuste, ratei ? rb::RB_CODICE_RATEO : rb::RB_CODICE_ELEMENTO, i);
        const Dec importo =
            pds::dec(rbuste, ratei ? rb::RB_IMPORTO_RATEO : rb::RB_IMPORTO_ELEMENTO, i);
        bool delGruppo = false;
        for (int c : codici)
            delGruppo = delGruppo || c == codice;
        if (!delGruppo || importo.zero()) continue;
        char tabella[256] = {};
        std::string descrizione;
        if (fnLeggiTabellaCosti(codice, tabella) == 1) {
            descrizione = std::string(pds::testo(tabella, pds::tabcosti::TK_DESCRIZIONE));
            descrizione.erase(descrizione.find_last_not_of(std::string(" \0", 2)) + 1);
        }
        char testo[140];
        std::snprintf(testo, sizeof testo, "%s della busta %c%d", descrizione.c_str(),
                      pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO));
        costo = piuLog(log, costo, "Costo salariale", importo, testo);
    }
}

// Method 1: the employer contributions of the payslip's INPS base, with the NASpI contribution
// and, from 2015, the sector entities' IVS element.
Dec sbIncentivoFruitoContributi(CalcoloBustaContext* ctx, int ditta, char* busta, char* anagrafica,
                                const char* qualifica, char* nuovoConguaglio, char* sbuste,
                                char* altriDati, const VociRilievo& voci) {
    const Dec base = rilievo::nonNegativo(pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) -
                                          pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE_VOCI) -
                                          pds::dec(busta, bu::BU_ECCEDENZA_MASSIMALE) +
                                          sbTotaleCausaliFerieContributi(voci, 0));
    const ContributiDatore c = sbContributiDatoreImporto(ditta, anagrafica, qualifica, busta,
                                                         nuovoConguaglio, sbuste, base, nullptr);
    Dec t = c.totale;
    {
        char b[7], contributo[7], rimborso[7], incremento[7];
        c.imponibileTotale.salva(b, 7);
        for (char* x : {contributo, rimborso, incremento})
            Dec{}.salva(x, 7);
        int flagGiovani = 1, flagLettera = 1;
        sbContributoAddizionaleNASpI(busta, anagrafica, nuovoConguaglio, b, contributo, rimborso,
                                     incremento, 1, ctx == nullptr ? 1 : 0, &flagGiovani, ditta,
                                     &flagLettera);
        t += Dec::carica(contributo, 7) + Dec::carica(incremento, 7);
    }
    if (pds::intero(busta, bu::BU_ANNO) >= 2015 && altriDati != nullptr && sbuste != nullptr)
        t += sbContributoIvsAltriDatiBusta(anagrafica, busta, altriDati, sbuste);
    return t;
}

}  // namespace

int fnLeggiTabellaCosti(int codice, char* record) {
    std::memset(record, 0, pds::tabcosti::tracciato.lunghezza);
    isam::ArchivioAperto costi(ARCHIVIO_COSTI, 'r', 'm');
    if (!costi) return 0;
    std::vector<char> r(static_cast<std::size_t>(
                            std::max(costi.lunghezzaRecord(), pds::tabcosti::tracciato.lunghezza)),
                        '\0');
    pds::setLettera(r.data(), pds::tabcosti::TK_TIPO, 'C');
    pds::setIntero(r.data(), pds::tabcosti::TK_CODICE, codice);
    if (costi.leggiEsatto(r) != 0) return 0;
    std::memcpy(record, r.data(), static_cast<std::size_t>(pds::tabcosti::tracciato.lunghezza));
    return 1;
}

void sbSommaCostiRBusteGruppo1(const char* rbuste, Dec& costo, const LogCalcoliBinding* log,
                               const char* busta) {
    sommaGruppo(rbuste, costo, log, busta, {1, 9, 69, 11, 13, 15, 17, 21, 19}, false);
}
void sbSommaCostiRBusteGruppo2(const char* rbuste, Dec& costo, const LogCalcoliBinding* log,
                               const char* busta) {
    sommaGruppo(rbuste, costo, log, busta, {2, 4, 7, 49, 48, 8}, false);
}
void sbSommaCostiRBusteGruppo3(const char* rbuste, Dec& costo, const LogCalcoliBinding* log,
                               const char* busta) {
    sommaGruppo(rbuste, costo, log, busta, {23}, true);
}

Dec sbIncentivoFruitoCausaliArrinCorrin(CalcoloBustaContext* ctx, const char* busta) {
    RecordRilievo r;
    r.ctx = ctx;
    r.busta = const_cast<char*>(busta);
    r.modo = ctx != nullptr ? 0 : 1;
    const VociRilievo voci = fnVociRilievoSalari(r);
    Dec t;
    for (const VoceRilievo& v : voci.voci) {
        if (!(rilievo::inizia(v, "ARRIN") || rilievo::uguale(v, "CORRIN"))) continue;
        const std::string_view dm10(v.dm10, 4);
        if (dm10.substr(0, 4) == "GIOV" || dm10.substr(0, 4) == "ASPI") t += v.importo;
    }
    return t;
}

int fnMetodoIncentivoGaranziaGiovani(CalcoloBustaContext* ctx, const char* supplementari,
                                     const char* busta, int ditta) {
    if (pds::lettera(supplementari, da::DA_RECUPERO_FONDO) == 'S') return 1;
    if (!sbIncentivoFruitoCausaliArrinCorrin(ctx, busta).zero()) return 2;
    std::vector<char> q(2048, '\0');
    if (labor::svc4::LeggiArchivioLire_Euro(pds::intero(busta, bu::BU_QUALIFICA), 0, '2',
                                            "/usr/pag/base/tabqu", q.data(), 1) != 1 ||
        pds::lettera(q.data(), pds::tabqu::TQ_TIPO_QUALIFICA) != '5')
        return 0;
    char tipo[2];
    if (labor::svc5::fnLeggiTipoContribuzioneW32(busta, 2, tipo, ditta, 0, 0) != 1) return 0;
    return indicePercentuale(std::string_view(tipo, 2)) >= 0 ? 3 : 0;
}

namespace {

// The apprentice's incentive at the percentage of his contribution type on the INPS base.
void sbIncentivoFruitoPercentualeImponibile(const char* busta, int k, TotaliIncentivo& usato) {
    usato.percentuale[k] += arrotonda(Dec::dividi(
        pds::dec(busta, bu::BU_IMPONIBILE_PREVIDENZIALE) * TIPI_PERCENTUALE[k].percentuale,
        Dec::daIntero(100)));
}

// The totals of one payslip with its own records.
void totaliBusta(CalcoloBustaContext* ctx, const LogCalcoliBinding* log, int ditta,
                 char* anagrafica, char* busta, char* rbuste, char* nuovoConguaglio, char* sbuste,
                 char* altriDati, int metodo, TotaliIncentivo& usato, Dec& costo) {
    std::vector<char> q(2048, '\0');
    if (!fnLeggiQualificaRilSalari(busta, nuovoConguaglio, q)) return;
    sbSommaCostiRBusteGruppo1(rbuste, costo, log, busta);
    sbSommaCostiRBusteGruppo2(rbuste, costo, log, busta);
    sbSommaCostiRBusteGruppo3(rbuste, costo, log, busta);
    RecordRilievo r;
    r.ctx = ctx;
    r.busta = busta;
    r.modo = ctx != nullptr ? 0 : 1;
    const VociRilievo voci = fnVociRilievoSalari(r);
    if (metodo == 1)
        usato.fruitoContributi += sbIncentivoFruitoContributi(
            ctx, ditta, busta, anagrafica, q.data(), nuovoConguaglio, sbuste, altriDati, voci);
    usato.fruitoCausali += sbIncentivoFruitoCausaliArrinCorrin(ctx, busta);
    const int k = indicePercentuale(pds::testo(nuovoConguaglio, ab::AB_TIPO_CONTRIBUZIONE));
    if (pds::lettera(q.data(), pds::tabqu::TQ_TIPO_QUALIFICA) == '5' && k >= 0)
        sbIncentivoFruitoPercentualeImponibile(busta, k, usato);
}

}  // namespace

void sbTotaliIncentivoBustaCorrente(CalcoloBustaContext* ctx, const LogCalcoliBinding* log,
                                    const char* ditta, char* anagrafica, char* busta, int metodo,
                                    TotaliIncentivo& usato, Dec& costo) {
    usato = TotaliIncentivo{};
    std::vector<char> rbuste(2048, '\0'), nc(2048, '\0'), sbuste(4096, '\0'), altri(2048, '\0');
    char* r = nullptr;
    char* n = nullptr;
    char* s = nullptr;
    char* a = nullptr;
    if (ctx != nullptr) {
        r = ctx->recordRBuste;
        n = ctx->datiNuovoConguaglio;
        s = ctx->datiSBuste;
        a = ctx->altriDatiBusta;
    } else {
        if (labor::files::fnLAVAccessoDatiArchivioRBusteW32(busta, rbuste.data(), 1, 0) != 0 ||
            labor::files::fnLAVAccessoDatiNuovoConguaglioW32(busta, nc.data(), 1, 0) != 0)
            return;
        r = rbuste.data();
        n = nc.data();
        if (labor::files::fnLAVAccessoDatiArchivioSBusteW32(busta, sbuste.data(), 5, 0) == 0)
            s = sbuste.data();
        if (labor::files::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), 1, 0) == 0)
            a = altri.data();
    }
    totaliBusta(ctx, log, codiceDitta(ditta), anagrafica, busta, r, n, s, a, metodo, usato, costo);
}

void sbTotaliIncentivoAltreBuste(const LogCalcoliBinding* log, const char* ditta, char* anagrafica,
                                 char* busta, int metodo, TotaliIncentivo& usato, Dec& costo) {
    usato = TotaliIncentivo{};
    struct Dati {
        const LogCalcoliBinding* log;
        const char* busta;
        int ditta;
        char* anagrafica;
        int metodo;
        TotaliIncentivo* usato;
        Dec* costo;
    } dati{log, busta, codiceDitta(ditta), anagrafica, metodo, &usato, &costo};
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int esito = labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), "AB", 0, mese,
        ' ', 0, 0,
        [](char* altra, void* p) -> int {
            auto* d = static_cast<Dati*>(p);
            if (pds::lettera(altra, bu::BU_GENERE) == pds::lettera(d->busta, bu::BU_GENERE) &&
                pds::intero(altra, bu::BU_NUMERO) == pds::intero(d->busta, bu::BU_NUMERO))
                return 3;
            std::vector<char> rbuste(2048, '\0'), nc(2048, '\0'), sbuste(4096, '\0'),
                altri(2048, '\0');
            if (labor::files::fnLAVAccessoDatiArchivioRBusteW32(altra, rbuste.data(), 1, 0) != 0 ||
                labor::files::fnLAVAccessoDatiNuovoConguaglioW32(altra, nc.data(), 1, 0) != 0)
                return 1;
            const bool s =
                labor::files::fnLAVAccessoDatiArchivioSBusteW32(altra, sbuste.data(), 5, 0) == 0;
            const bool a =
                labor::files::fnLAVAccessoAltriDatiBustaW32(altra, altri.data(), 1, 0) == 0;
            TotaliIncentivo questa;
            totaliBusta(nullptr, d->log, d->ditta, d->anagrafica, altra, rbuste.data(), nc.data(),
                        s ? sbuste.data() : nullptr, a ? altri.data() : nullptr, d->metodo, questa,
                        *d->costo);
            d->usato->fruitoContributi += questa.fruitoContributi;
            d->usato->fruitoCausali += questa.fruitoCausali;
            for (int k = 0; k < 3; ++k)
                d->usato->percentuale[k] += questa.percentuale[k];
            return 1;
        },
        &dati);
    if (esito < 0) {
        char testo[80];
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste", esito);
        sbErroreBusta(99, testo);
    }
}

int fnAggiornaImportoCausaleCbuste(const char* busta, const char* personalizzazione,
                                   const char* dm10, Dec importo, int flag) {
    char testo[80];
    isam::ArchivioAperto cbuste("cbuste", 'u', 'm');
    if (!cbuste) {
        std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: cbuste",
                      cbuste.errore());
        sbErroreBusta(99, testo);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(std::max(cbuste.lunghezzaRecord(), 2048)), '\0');
    pds::setLettera(r.data(), cb::CB_TIPO, 'C');
    pds::setIntero(r.data(), cb::CB_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r.data(), cb::CB_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(r.data(), cb::CB_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(r.data(), cb::CB_GENERE, 'B');
    pds::setIntero(r.data(), cb::CB_NUMERO, 0);
    if (const int rc = cbuste.leggiEsatto(r); rc != 0) {
        std::snprintf(testo, sizeof testo, "Errore <%d> in lettura archivio: cbuste", rc);
        sbErroreBusta(99, testo);
        return 1;
    }
    const std::string_view p(personalizzazione, std::strlen(personalizzazione));
    const std::string_view c(dm10, std::strlen(dm10));
    int trovata = -1;
    std::vector<char> d;
    for (int j = 0; j < 40 && trovata < 0; ++j) {
        const int codice = pds::intero(r.data(), cb::CB_CODICE, j);
        if (codice == 0) break;
        if (leggiDefinizione(codice, d) && pds::inizia(d.data(), pds::causa::CA_CLASSE, p) &&
            pds::inizia(d.data(), pds::causa::CA_CODICE_DM10, c))
            trovata = j;
    }
    if (trovata < 0) return 0;
    char* rec = r.data();
    if (flag == 0) {
        pds::setDec(rec, cb::CB_TARIFFA, importo, trovata);
        pds::setDec(rec, cb::CB_IMPORTO, importo, trovata);
    } else {
        const pds::Campo* colonne[] = {
            &cb::CB_CODICE,      &cb::CB_SEGNO,    &cb::CB_QUANTITA, &cb::CB_PERCENTUALE,
            &cb::CB_TARIFFA,     &cb::CB_IMPORTO,  &cb::CB_MARCA,    &cb::CB_PERIODO_CONGEDO,
            &cb::CB_DATA_INIZIO, &cb::CB_DATA_FINE};
        for (int j = trovata; j < 39; ++j)
            for (const pds::Campo* f : colonne)
                std::memcpy(pds::posto(rec, *f, j), pds::posto(rec, *f, j + 1),
                            static_cast<std::size_t>(f->lunghezza));
        for (const pds::Campo* f : colonne)
            std::memset(pds::posto(rec, *f, 39), 0, static_cast<std::size_t>(f->lunghezza));
        pds::setLettera(rec, cb::CB_PERIODO_CONGEDO, 'N', 39);
    }
    if (const int rc = cbuste.riscrivi(r); rc != 0) {
        std::snprintf(testo, sizeof testo, "Errore <%d> in aggiornamento archivio: cbuste", rc);
        sbErroreBusta(99, testo);
        return 1;
    }
    return 0;
}

void sbEliminaRighePersonalizzazioneDM10(CalcoloBustaContext* ctx, const char* personalizzazione,
                                         const char* dm10) {
    const std::string_view p(personalizzazione, std::strlen(personalizzazione));
    const std::string_view c(dm10, std::strlen(dm10));
    bool tolte = false;
    std::vector<char> d;
    for (int n = riga_causale::NUMERO_RIGHE - 1; n >= 0; --n) {
        if (codiceRiga(ctx, n) == 0) continue;
        const char* rg = riga(ctx, n);
        if (!pds::inizia(rg, pds::riga_causale_busta::RCB_PERSONALIZZAZIONE, p)) continue;
        if (!leggiDefinizione(codiceRiga(ctx, n), d) ||
            !pds::inizia(d.data(), pds::causa::CA_CODICE_DM10, c))
            continue;
        fnEliminaRigaCausale(ctx, n);
        tolte = true;
    }
    if (tolte) sbCompattaRigheCausali(ctx);
}

void sbEliminaCausaleGargio(CalcoloBustaContext* ctx, const char* busta, const char* dm10) {
    if (ctx != nullptr)
        sbEliminaRighePersonalizzazioneDM10(ctx, "GARGIO", dm10);
    else
        fnAggiornaImportoCausaleCbuste(busta, "GARGIO", dm10, Dec{}, -1);
}

void sbRicalcolaIncentivoGaranziaGiovani(CalcoloBustaContext* ctx, char* supplementari, char* busta,
                                         char* ditta, char* anagrafica) {
    const Dec totale = pds::dec(supplementari, da::DA_IMPORTO_INCENTIVO_2016);
    const int mesi = pds::intero(supplementari, da::DA_RATE_INCENTIVO_2016);
    if (pds::lettera(supplementari, da::DA_GARANZIA) != 'S' || totale.zero() || mesi <= 0 ||
        pds::data(supplementari, da::DA_INIZIO_GARANZIA) == 0 ||
        pds::data(supplementari, da::DA_FINE_GARANZIA) == 0)
        return;
    const std::string dm10 = codiceDM10(supplementari);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (dm10 != "GAGI" && anno * 100 + mese < 201605) {
        char testo[200];
        std::snprintf(testo, sizeof testo,
                      "Il riporto dell'incentivo garanzia giovani con codice %4.4s \xe8 previsto "
                      "unicamente a partire da Maggio 2016",
                      dm10.c_str());
        fnMessaggioBusta(10, 11, 0, 12, testo);
        return;
    }
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0 ||
        !meseNelPeriodo(supplementari, busta))
        return;
    // The section's log: the calculation's, or outside a calculation the stored payslip's.
    calclog::TabellaRecordLog tabellaArchiviata{};
    LogCalcoliBinding archiviata{};
    sbImpostaLogBustaArchiviata(&archiviata, &tabellaArchiviata, ctx, busta, anagrafica);
    struct Rilascio {
        const LogCalcoliBinding* legame;
        ~Rilascio() {
            if (legame != nullptr) core::rilasciaHandle(legame->tabellaRecord);
        }
    } rilascio{ctx == nullptr ? &archiviata : nullptr};
    const LogCalcoliBinding legame = ctx != nullptr ? fnLogCalcoliContesto(ctx) : archiviata;
    const LogCalcoliBinding* log = &legame;
    calclog::cancella_campo_log(legame, LOG_INCENTIVO);
    // Outside a calculation the section's lines leave the work area with the routine, so that
    // they never join the log of the payslip whose registration called it.
    struct Pulizia {
        const LogCalcoliBinding* legame;
        ~Pulizia() {
            if (legame != nullptr) calclog::cancella_campo_log(*legame, LOG_INCENTIVO);
        }
    } pulizia{ctx == nullptr ? log : nullptr};
    Dec quota = dividiLog(log, totale, "Importo totale incentivo", Dec::daIntero(mesi),
                          "Num. mesi incentivo");
    bool limitata = false;
    const int metodo =
        fnMetodoIncentivoGaranziaGiovani(ctx, supplementari, busta, codiceDitta(ditta));
    if (metodo != 0) {
        Dec costo;
        TotaliIncentivo corrente, altre;
        sbTotaliIncentivoBustaCorrente(ctx, log, ditta, anagrafica, busta, metodo, corrente, costo);
        sbTotaliIncentivoAltreBuste(log, ditta, anagrafica, busta, metodo, altre, costo);
        Dec limite = costo;
        if (limite > Dec{})
            limite = arrotonda(
                percLog(log, costo, "Costo salariale", Dec::daIntero(50), "50% costo salariale"));
        const std::pair<Dec, const char*> riduzioni[] = {
            {corrente.fruitoContributi, "Incentivo fruito della busta B0"},
            {corrente.fruitoCausali, "Incentivo causali ARRIN/CORRIN della busta B0"},
            {corrente.percentuale[0],
             "Incentivo fruito pari al 1.5% dell'imponibile INPS della busta B0"},
            {corrente.percentuale[1],
             "Incentivo fruito pari al 3% dell'imponibile INPS della busta B0"},
            {corrente.percentuale[2],
             "Incentivo fruito pari al 10% dell'imponibile INPS della busta B0"},
            {altre.fruitoContributi, "Incentivo fruito delle altre buste"},
            {altre.fruitoCausali, "causali ARRIN/CORRIN delle altre buste"},
            {altre.percentuale[0],
             "Incentivo fruito pari al 1.5% dell'imponibile delle altre buste"},
            {altre.percentuale[1], "Incentivo fruito pari al 3% dell'imponibile delle altre buste"},
            {altre.percentuale[2],
             "Incentivo fruito pari al 10% dell'imponibile delle altre buste"}};
        for (const auto& [importo, testo] : riduzioni)
            if (!importo.zero()) limite = menoLog(log, limite, "Limite", importo, testo);
        if (limite > Dec{}) {
            if (quota > limite) {
                quota = limite;
                limitata = true;
            }
        } else {
            quota = Dec{};
        }
    }
    if (quota <= Dec{}) {
        sbEliminaCausaleGargio(ctx, busta, dm10.c_str());
        return;
    }
    quota = arrotonda(quota);
    if (ctx != nullptr) {
        int n = fnTrovaRigaPersonalizzazione(ctx, "GARGIO");
        if (n < 0) {
            for (n = 0; n < riga_causale::NUMERO_RIGHE && codiceRiga(ctx, n) != 0; ++n) {
            }
            if (n >= riga_causale::NUMERO_RIGHE) return;
        } else {
            fnEliminaRigaCausale(ctx, n);
        }
        std::vector<char> definizione(2048, '\0');
        if (fnLeggiCausalePersonalizzazioneDM10("GARGIO", dm10.c_str(), definizione.data()) != 1) {
            sbEliminaCausaleGargio(ctx, busta, dm10.c_str());
            return;
        }
        const int codice = pds::intero(definizione.data(), pds::causa::CA_CODICE);
        if (fnCausaleEsclusaTipoBusta(ctx, codice) != 0) return;
        sbImpostaRigaDaDefinizione(ctx, n, definizione.data(), 'C');
        char* rg = riga(ctx, n);
        pds::setDec(rg, pds::riga_causale_busta::RCB_IMPORTO_UNITARIO, quota);
        pds::setDec(rg, pds::riga_causale_busta::RCB_IMPORTO, quota);
        pds::setLettera(rg, pds::riga_causale_busta::RCB_BLOCCATA, 1);
        sbCompattaRigheCausali(ctx);
        // A payslip read back from the archive keeps the section's new lines with it.
        if (ctx->modoCalcolo == 1)
            calclog::riporta_db_logSingoloIndice(legame, busta, 0, 0, LOG_INCENTIVO,
                                                 codiceDitta(ditta));
        return;
    }
    if (limitata) return;
    std::vector<char> causali(2048, '\0');
    if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0) return;
    char memorizzato[7];
    labor::files::fnLAVLeggiImportoCausaleW32(causali.data(), memorizzato, "GARGIO", 0);
    if (Dec::carica(memorizzato, 7) == quota) return;
    if (fnAggiornaImportoCausaleCbuste(busta, "GARGIO", dm10.c_str(), quota, 0) != 0) return;
    calclog::riporta_db_logSingoloIndice(legame, busta, 0, 0, LOG_INCENTIVO, codiceDitta(ditta));
    fnMessaggioBusta(
        0, 0, 0, 12,
        "Con la busta in inserimento \xe8 cambiato il 50% del costo salariale, di "
        "conseguenza \xe8 stata ricalcolata la causale di Incentivo garanzia giovani.");
}

}  // namespace kal::payslip
