#include "collab_payslip/contesto/righe_sub.hpp"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "collab_payslip/contesto/arrotondamento_sub.hpp"
#include "collab_payslip/contesto/messaggi_sub.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/home/tracciato_host_busta.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/sub/cbuste.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/archivi_lavoro_busta.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::collab {

namespace {

namespace rcb = pds::riga_causale_busta;
namespace ca = pds::causa;
using pds::host_busta::leggiParola;
using pds::host_busta::scriviParola;

constexpr const char* ARCHIVIO_CAUSALI = "/usr/sub/base/causa";
// The record kind of the item definitions (a blank).
constexpr int CODICE_CAUSA = ' ';
constexpr const char* ARCHIVIO_PERSONALIZZAZIONI = "/usr/sub/base/perca";
// The category of an item's alternative definition (a suspended item's, chosen by the master).
constexpr char CATEGORIA_ALTERNATIVA = '3';

// The decimals of a row, cleared as decimals.
const pds::Campo* const decimaliRiga[] = {&rcb::RCB_PERCENTUALE,
                                          &rcb::RCB_IMPORTO_UNITARIO,
                                          &rcb::RCB_ORE,
                                          &rcb::RCB_IMPORTO,
                                          &rcb::RCB_DIVISORE,
                                          &rcb::RCB_PERCENTUALE_FISCALE,
                                          &rcb::RCB_LIMITE_FISCALE,
                                          &rcb::RCB_LIMITE_FISCALE_9,
                                          &rcb::RCB_LIMITE_PREVIDENZIALE_8,
                                          &rcb::RCB_PERCENTUALE_DETRATTA,
                                          &rcb::RCB_LIMITE_PREVIDENZIALE};

// The definition's 2-byte words the row carries for the host, in the row's order.
const pds::Campo* const paroleDefinizione[] = {&ca::CA_MESE_RIFERIMENTO, &ca::CA_ANNO_RIFERIMENTO};
// The definition's reference list, in the row's order: its fifth word before its fourth.
constexpr int ORDINE_RIFERIMENTI[] = {0, 1, 2, 4, 3, 5, 6, 7, 8, 9};

void copiaLettera(char* r, const pds::Campo& verso, const char* d, const pds::Campo& da) {
    pds::setLettera(r, verso, pds::lettera(d, da));
}

void copiaDec(char* r, const pds::Campo& verso, const char* d, const pds::Campo& da) {
    pds::setDec(r, verso, pds::dec(d, da));
}

bool inUso(const CalcoloBustaSubContext* ctx, int k) {
    return codiceRiga(ctx, k) > 0;
}

// Reads the definitions by personalisation from `codice` on, the first one accepted by `prende`.
template <class Prende>
int leggiPerPersonalizzazione(std::string_view codice, char* definizione, Prende prende) {
    isam::ArchivioAperto causali(ARCHIVIO_CAUSALI, 'r', 'm');
    if (!causali) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: {}", causali.errore(),
                                ARCHIVIO_CAUSALI));
        return 0;
    }
    std::vector<char> r(static_cast<std::size_t>(causali.lunghezzaRecord()), '\0');
    bool trovato = false;
    if (causali.selezionaChiave(ca::CHIAVE_PERSONALIZZAZIONE) == 0) {
        pds::setTesto(r.data(), ca::CA_CLASSE, codice);
        pds::setIntero(r.data(), ca::CA_CODICE, 0);
        // Stops on the definition taken: reading on would overwrite it with the next one.
        for (int rc = causali.leggiDaChiave(r); rc == 0; rc = causali.leggiSuccessivo(r)) {
            const int esito = prende(r.data());
            if (esito < 0) break;
            if (esito > 0) {
                trovato = true;
                break;
            }
        }
    }
    if (!trovato) {
        sbSegnalaPersonalizzazioneAssenteSub(codice);
        return 0;
    }
    std::memcpy(definizione, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_RECORD));
    return 1;
}

// The row of a personalisation (of that sign, unless the sign is '\0'), or the first free row,
// set afresh from the definition with the amount rounded, negated for a '-' item, and fixed.
void impostaRigaFissa(CalcoloBustaSubContext* ctx, Dec importo, std::string_view codice,
                      char segno) {
    const auto delSegno = [&](const char* r) {
        return segno == '\0' || pds::lettera(r, rcb::RCB_SEGNO) == segno;
    };
    int n = -1;
    for (int k = 0; k < NUMERO_RIGHE && n < 0; ++k)
        if (inUso(ctx, k) && personalizzazioneE(ctx->righe[k], codice) && delSegno(ctx->righe[k]))
            n = k;
    if (n < 0) n = fnPrimaRigaLiberaSub(ctx);
    if (n < 0) return;
    fnEliminaRigaCausaleSub(ctx, n);
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    const int letta =
        segno == '\0' ? fnLeggiCausalePersonalizzazioneSub(codice, definizione.data())
                      : fnLeggiCausalePersonalizzazioneTipoSub(codice, segno, definizione.data());
    if (letta == 1) {
        sbIntestaRigaCausaleSub(ctx, n, definizione.data());
        const Dec arrotondato = fnArrotondatoSub(importo, 0);
        char* riga = ctx->righe[n];
        pds::setDec(riga, rcb::RCB_IMPORTO_UNITARIO, arrotondato);
        pds::setDec(
            riga, rcb::RCB_IMPORTO,
            pds::lettera(definizione.data(), ca::CA_SEGNO) == '-' ? -arrotondato : arrotondato);
        *pds::posto(riga, rcb::RCB_BLOCCATA) = 1;
    }
    sbCompattaRigheCausaliSub(ctx);
}

}  // namespace

int codiceRiga(const CalcoloBustaSubContext* ctx, int k) {
    return leggiParola(ctx->righe[k], rcb::RCB_CODICE);
}

int fnRigheInUsoSub(const CalcoloBustaSubContext* ctx) {
    int k = 0;
    while (k < NUMERO_RIGHE && codiceRiga(ctx, k) > 0)
        ++k;
    return k;
}

int fnPrimaRigaLiberaSub(const CalcoloBustaSubContext* ctx) {
    for (int k = 0; k < NUMERO_RIGHE; ++k)
        if (!inUso(ctx, k)) return k;
    return -1;
}

bool personalizzazioneE(const char* riga, std::string_view testo) {
    const std::string_view p = pds::testo(riga, rcb::RCB_PERSONALIZZAZIONE);
    return p.substr(0, testo.size()) == testo &&
           p.find_first_not_of(' ', testo.size()) == std::string_view::npos;
}

bool personalizzazioneInizia(const char* riga, std::string_view inizio) {
    return pds::inizia(riga, rcb::RCB_PERSONALIZZAZIONE, inizio);
}

char assoggettamentoFiscale(const char* riga) {
    return *pds::posto(riga, rcb::RCB_CODICE_FISCALE);
}

char assoggettamentoPrevidenziale(const char* riga) {
    return *pds::posto(riga, rcb::RCB_CODICE_PREVIDENZIALE);
}

Dec importoRiga(const char* riga) {
    return pds::dec(riga, rcb::RCB_IMPORTO);
}

void sbIntestaRigaCausaleSub(CalcoloBustaSubContext* ctx, int n, const char* d) {
    char* r = ctx->righe[n];
    scriviParola(r, rcb::RCB_CODICE, pds::intero(d, ca::CA_CODICE));
    pds::setLettera(r, rcb::RCB_TIPO, 'C');
    copiaLettera(r, rcb::RCB_TIPO_CALCOLO, d, ca::CA_TIPO_CALCOLO);
    copiaLettera(r, rcb::RCB_UNITA, d, ca::CA_UNITA);
    std::memcpy(pds::posto(r, rcb::RCB_DESCRIZIONE), pds::posto(d, ca::CA_DESCRIZIONE),
                rcb::RCB_DESCRIZIONE.lunghezza);
    fnCaricaRigaCausaleSub(ctx, n, d);
}

void fnCaricaRigaCausaleSub(CalcoloBustaSubContext* ctx, int n, const char* d) {
    char* r = ctx->righe[n];
    const bool euro = valoriModuloSub().flagValuta != 0;
    copiaLettera(r, rcb::RCB_SEGNO, d, ca::CA_SEGNO);
    copiaDec(r, rcb::RCB_DIVISORE, d, ca::CA_DIVISORE);
    copiaLettera(r, rcb::RCB_CODICE_FISCALE, d, ca::CA_CODICE_FISCALE);
    copiaDec(r, rcb::RCB_PERCENTUALE_FISCALE, d, ca::CA_PERCENTUALE_FISCALE);
    copiaDec(r, rcb::RCB_LIMITE_FISCALE, d,
             euro ? ca::CA_LIMITE_FISCALE_EURO : ca::CA_LIMITE_FISCALE_LIRE);
    copiaLettera(r, rcb::RCB_CODICE_PREVIDENZIALE, d, ca::CA_ASSOGGETTAMENTO);
    copiaDec(r, rcb::RCB_PERCENTUALE_DETRATTA, d, ca::CA_PERCENTUALE_DETRATTA);
    copiaDec(r, rcb::RCB_LIMITE_PREVIDENZIALE, d,
             euro ? ca::CA_ALIQUOTA_QUANTITA : ca::CA_LIMITE_PREVIDENZIALE_LIRE);
    copiaDec(r, rcb::RCB_LIMITE_PREVIDENZIALE_8, d,
             euro ? ca::CA_IMPORTO_FISSO : ca::CA_IMPORTO_FISSO_LIRE);
    copiaDec(r, rcb::RCB_LIMITE_FISCALE_9, d, euro ? ca::CA_IMPORTO_514 : ca::CA_IMPORTO_479);
    copiaLettera(r, rcb::RCB_TIPO_LIMITE_FISCALE, d, ca::CA_TIPO_LIMITE_FISCALE);
    copiaLettera(r, rcb::RCB_TIPO_LIMITE_PREVIDENZIALE, d, ca::CA_MODO_FISSO);
    copiaLettera(r, rcb::RCB_PARTE_RIPARTO, d, ca::CA_PARTE_RIPARTO);
    copiaLettera(r, rcb::RCB_MAGGIORAZIONE, d, ca::CA_MAGGIORAZIONE);
    copiaLettera(r, rcb::RCB_CATEGORIA, d, ca::CA_CATEGORIA);
    copiaLettera(r, rcb::RCB_TIPO_VALORIZZAZIONE, d, ca::CA_TIPO_VALORIZZAZIONE);
    std::memcpy(pds::posto(r, rcb::RCB_PERSONALIZZAZIONE), pds::posto(d, ca::CA_CLASSE),
                rcb::RCB_PERSONALIZZAZIONE.lunghezza);
    pds::setLettera(r, rcb::RCB_ESPOSIZIONE, '0');
    scriviParola(r, rcb::RCB_MESE_RIFERIMENTO, pds::intero(d, *paroleDefinizione[0]));
    scriviParola(r, rcb::RCB_ANNO_RIFERIMENTO, pds::intero(d, *paroleDefinizione[1]));
    for (int i = 0; i < rcb::RCB_PAROLE_DEFINIZIONE.ripetizioni; ++i)
        scriviParola(r, rcb::RCB_PAROLE_DEFINIZIONE,
                     pds::intero(d, ca::CA_CAUSALI_RIFERIMENTO, ORDINE_RIFERIMENTI[i]), i);
}

void fnEliminaRigaCausaleSub(CalcoloBustaSubContext* ctx, int n) {
    char* r = ctx->righe[n];
    std::memset(r, 0, DIMENSIONE_RIGA);
    for (const pds::Campo* c : decimaliRiga)
        pds::setDec(r, *c, Dec{});
    pds::setTesto(r, rcb::RCB_PERSONALIZZAZIONE, "");
}

int sbCompattaRigheCausaliSub(CalcoloBustaSubContext* ctx) {
    std::vector<std::vector<char>> raccolte;
    for (char escluso : {'C', 'T'})
        for (int k = 0; k < NUMERO_RIGHE; ++k)
            if (inUso(ctx, k) && pds::lettera(ctx->righe[k], rcb::RCB_TIPO) != escluso)
                raccolte.emplace_back(ctx->righe[k], ctx->righe[k] + DIMENSIONE_RIGA);
    for (int k = 0; k < NUMERO_RIGHE; ++k)
        if (inUso(ctx, k)) fnEliminaRigaCausaleSub(ctx, k);
    for (std::size_t i = 0; i < raccolte.size() && i < NUMERO_RIGHE; ++i)
        std::memcpy(ctx->righe[i], raccolte[i].data(), DIMENSIONE_RIGA);
    return 0;
}

void sbEliminaRighePersonalizzazioneTipoSub(CalcoloBustaSubContext* ctx, std::string_view codice,
                                            char segno) {
    bool eliminata = false;
    for (int k = 0; k < NUMERO_RIGHE; ++k) {
        if (!inUso(ctx, k) || !personalizzazioneInizia(ctx->righe[k], codice)) continue;
        if (segno != '\0' && pds::lettera(ctx->righe[k], rcb::RCB_SEGNO) != segno) continue;
        fnEliminaRigaCausaleSub(ctx, k);
        eliminata = true;
    }
    if (eliminata) sbCompattaRigheCausaliSub(ctx);
}

void sbEliminaRighePersonalizzazioneSub(CalcoloBustaSubContext* ctx, std::string_view codice) {
    sbEliminaRighePersonalizzazioneTipoSub(ctx, codice, '\0');
}

bool fnLeggiCausaleCodiceSub(int codice, char* definizione) {
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, CODICE_CAUSA, ARCHIVIO_CAUSALI,
                                               definizione, 1) == 1;
}

int fnLeggiCausalePersonalizzazioneSub(std::string_view codice, char* definizione) {
    return leggiPerPersonalizzazione(codice, definizione, [&](const char* r) {
        return pds::inizia(r, ca::CA_CLASSE, codice) ? 1 : -1;
    });
}

int fnLeggiCausalePersonalizzazioneTipoSub(std::string_view codice, char segno, char* definizione) {
    return leggiPerPersonalizzazione(codice, definizione, [&](const char* r) {
        return pds::inizia(r, ca::CA_CLASSE, codice) && pds::lettera(r, ca::CA_SEGNO) == segno ? 1
                                                                                               : 0;
    });
}

int fnLeggiCausaleSospesaSub(std::string_view codice, bool alternativa, char* definizione) {
    return leggiPerPersonalizzazione(codice, definizione, [&](const char* r) {
        if (!pds::inizia(r, ca::CA_CLASSE, codice)) return -1;
        return pds::lettera(r, ca::CA_SEGNO) == '+' &&
                       (pds::lettera(r, ca::CA_CATEGORIA) == CATEGORIA_ALTERNATIVA) == alternativa
                   ? 1
                   : 0;
    });
}

void sbSegnalaPersonalizzazioneAssenteSub(std::string_view codice) {
    const std::string chiave = fmt::format("{:<6.6}", codice);
    isam::ArchivioAperto perca(ARCHIVIO_PERSONALIZZAZIONI, 'r', 'm');
    if (!perca) {
        sbErroreSub(fmt::format("Errore <{}> in apertura archivio: {}", perca.errore(),
                                ARCHIVIO_PERSONALIZZAZIONI));
        return;
    }
    std::vector<char> r(static_cast<std::size_t>(perca.lunghezzaRecord()), ' ');
    std::memcpy(r.data(), chiave.data(), std::min<std::size_t>(r.size(), 6));
    std::string testo;
    if (const int rc = perca.leggiEsatto(r); rc == 0)
        testo = fmt::format(
            "Non \xe8 presente in archivio una causale con personalizzazione \"{}\" per la "
            "gestione di \"{}\".",
            chiave, std::string_view(r.data() + 6, std::min<std::size_t>(50, r.size() - 6)));
    else if (rc == isam::ENOREC)
        testo = fmt::format("La personalizzazione \"{}\" non esiste.", chiave);
    else
        testo = fmt::format("Errore <{}> in lettura archivio : {}", rc, ARCHIVIO_PERSONALIZZAZIONI);
    fnMessaggioSub(13, 23, 0, 12, testo);
}

void fnImpostaImportoCausaleSub(CalcoloBustaSubContext* ctx, std::string_view codice, char segno,
                                Dec& importo) {
    if (importo.zero()) {
        sbCompattaRigheCausaliSub(ctx);
        return;
    }
    int libera = -1, trovata = -1;
    for (int k = 0; k < NUMERO_RIGHE && trovata < 0; ++k) {
        if (!inUso(ctx, k)) {
            if (libera < 0) libera = k;
            continue;
        }
        if (personalizzazioneE(ctx->righe[k], codice) &&
            pds::lettera(ctx->righe[k], rcb::RCB_SEGNO) == segno)
            trovata = k;
    }
    if (trovata >= 0 && *pds::posto(ctx->righe[trovata], rcb::RCB_BLOCCATA) == 1) {
        sbCompattaRigheCausaliSub(ctx);
        return;
    }
    const int n = trovata >= 0 ? trovata : libera;
    if (n < 0) return;
    fnEliminaRigaCausaleSub(ctx, n);
    std::vector<char> definizione(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiCausalePersonalizzazioneTipoSub(codice, segno, definizione.data()) == 1) {
        sbIntestaRigaCausaleSub(ctx, n, definizione.data());
        pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO_UNITARIO, importo);
        if (pds::lettera(definizione.data(), ca::CA_SEGNO) == '-') importo = -importo;
        pds::setDec(ctx->righe[n], rcb::RCB_IMPORTO, importo);
    }
    sbCompattaRigheCausaliSub(ctx);
}

void fnImpostaRigaCausaleSub(CalcoloBustaSubContext* ctx, Dec importo, std::string_view codice) {
    impostaRigaFissa(ctx, importo, codice, '\0');
}

void fnImpostaRigaImportoSegnoSub(CalcoloBustaSubContext* ctx, Dec importo, std::string_view codice,
                                  char segno) {
    impostaRigaFissa(ctx, importo, codice, segno);
}

bool sbScorriRecordCausaliSub(const char* causali, VisitatoreCausaleRegistrata voce, void* dati) {
    namespace scb = pds::sub_cbuste;
    std::vector<char> causa(static_cast<std::size_t>(ca::tracciato.lunghezza), '\0');
    bool letti = true;
    for (int k = 0; k < NUMERO_RIGHE; ++k) {
        const int codice = pds::intero(causali, scb::SCB_CODICE, k);
        if (codice <= 0 || pds::lettera(causali, scb::SCB_TIPO_RIGA, k) != 'C') continue;
        if (!fnLeggiCausaleCodiceSub(codice, causa.data())) {
            letti = false;
            continue;
        }
        voce(causa.data(), pds::dec(causali, scb::SCB_IMPORTO, k), dati);
    }
    return letti;
}

bool sbScorriCausaliBustaRegistrataSub(const char* busta, VisitatoreCausaleRegistrata voce,
                                       void* dati) {
    // The payslip's key: its record kind and the 9 bytes after it, which the pay-item record
    // shares under its own kind 'C'.
    constexpr std::size_t LUNGHEZZA_CHIAVE = 10;
    isam::ArchivioAperto cbuste("cbuste", 'r', 'm');
    if (!cbuste) return false;
    std::vector<char> r(static_cast<std::size_t>(cbuste.lunghezzaRecord()), '\0');
    r[0] = 'C';
    std::memcpy(r.data() + 1, busta + 1, LUNGHEZZA_CHIAVE - 1);
    if (cbuste.leggiEsatto(r) != 0) return false;
    return sbScorriRecordCausaliSub(r.data(), voce, dati);
}

namespace {

// The walk of `scorri` over `fonte` (a payslip or its pay-item record) adding into `totale` the
// amounts of the items whose personalisation is one of `classi`.
template <class Scorri>
bool sommaClassi(Scorri scorri, const char* fonte, std::span<const std::string_view> classi,
                 bool assoluti, Dec& totale, char segno) {
    struct Somma {
        std::span<const std::string_view> classi;
        bool assoluti;
        char segno;
        Dec& totale;
    } somma{classi, assoluti, segno, totale};
    return scorri(
        fonte,
        [](const char* causa, Dec importo, void* dati) {
            auto& s = *static_cast<Somma*>(dati);
            std::string_view classe = pds::testo(causa, ca::CA_CLASSE);
            while (!classe.empty() && (classe.back() == ' ' || classe.back() == '\0'))
                classe.remove_suffix(1);
            if (std::find(s.classi.begin(), s.classi.end(), classe) == s.classi.end()) return;
            if (s.segno != ' ' && pds::lettera(causa, ca::CA_SEGNO) != s.segno) return;
            s.totale += s.assoluti && importo.segno() < 0 ? -importo : importo;
        },
        &somma);
}

}  // namespace

bool fnImportoCausaliBustaRegistrataSub(const char* busta, std::span<const std::string_view> classi,
                                        bool assoluti, Dec& totale, char segno) {
    return sommaClassi(sbScorriCausaliBustaRegistrataSub, busta, classi, assoluti, totale, segno);
}

bool fnImportoRecordCausaliSub(const char* causali, std::span<const std::string_view> classi,
                               bool assoluti, Dec& totale, char segno) {
    return sommaClassi(sbScorriRecordCausaliSub, causali, classi, assoluti, totale, segno);
}

void sbRecordCausaliDaRigheSub(const CalcoloBustaSubContext* ctx, char* record) {
    namespace scb = pds::sub_cbuste;
    labor::sbChiaveBusta(ctx->busta, record, 'C');
    for (int k = 0; k < NUMERO_RIGHE; ++k) {
        const char* riga = ctx->righe[k];
        pds::setIntero(record, scb::SCB_CODICE, codiceRiga(ctx, k), k);
        pds::setLettera(record, scb::SCB_TIPO_RIGA, pds::lettera(riga, rcb::RCB_TIPO), k);
        pds::setDec(record, scb::SCB_QUANTITA, pds::dec(riga, rcb::RCB_ORE), k);
        pds::setDec(record, scb::SCB_PERCENTUALE, pds::dec(riga, rcb::RCB_PERCENTUALE), k);
        pds::setDec(record, scb::SCB_IMPORTO_UNITARIO, pds::dec(riga, rcb::RCB_IMPORTO_UNITARIO),
                    k);
        pds::setDec(record, scb::SCB_IMPORTO, pds::dec(riga, rcb::RCB_IMPORTO), k);
        pds::setLettera(record, scb::SCB_IMPORTO_FISSATO, pds::lettera(riga, rcb::RCB_BLOCCATA),
                        k);
    }
}

}  // namespace kal::collab
