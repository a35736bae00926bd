#include "payslip_engine/testata/controlli_buste_anno.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/dipendente_idoneo.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/testata/passaggio_diretto.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/numerica.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::payslip {

const char* const NomiMesiNumerica[13] = {
    "",          "Gennaio  ", "Febbraio ", "Marzo    ", "Aprile   ", "Maggio   ", "Giugno   ",
    "Luglio   ", "Agosto   ", "Settembre", "Ottobre  ", "Novembre ", "Dicembre "};

namespace {

namespace bu = pds::buste;
namespace dip = pds::dip;
namespace dt = pds::ditte;
namespace nu = pds::numerica;

constexpr int ERRORE_BUSTA = 99;
constexpr int STILE_AVVISO = 12;
constexpr int STILE_DOMANDA = 140;

int avviso(const char* testo) {
    return fnMessaggioBusta(10, 15, 0, STILE_AVVISO, testo);
}
int domanda(const char* testo) {
    return fnMessaggioBusta(10, 15, 0, STILE_DOMANDA, testo);
}

void erroreApertura(int errore) {
    char testo[96];
    std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste", errore);
    sbErroreBusta(ERRORE_BUSTA, testo);
}

int dipendenteContesto(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->anagraficaDipendente, dip::DIP_NUMERO);
}

// Walks the employee's payslips of `genere` of one year from month 1 up to `ultimoMese`, calling
// `conta` on each one that closes the current employment; stops when `conta` answers true.
template <class Conta>
int scorriBusteChiusura(isam::ArchivioAperto& buste, const CalcoloBustaContext* ctx, int anno,
                        int ultimoMese, char genere, Conta conta) {
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    const int dipendente = dipendenteContesto(ctx);
    pds::setLettera(record.data(), bu::BU_TIPO, 'B');
    pds::setIntero(record.data(), bu::BU_ANNO, anno);
    pds::setIntero(record.data(), bu::BU_DIPENDENTE, dipendente);
    pds::setIntero(record.data(), bu::BU_MESE, 1);
    pds::setLettera(record.data(), bu::BU_GENERE, genere);
    pds::setIntero(record.data(), bu::BU_NUMERO, -32768);
    for (int rc = buste.leggiDaChiave(record); rc == 0; rc = buste.leggiSuccessivo(record)) {
        const char* r = record.data();
        if (pds::lettera(r, bu::BU_TIPO) != 'B' || pds::intero(r, bu::BU_ANNO) != anno ||
            pds::intero(r, bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r, bu::BU_MESE) > ultimoMese)
            break;
        if (pds::lettera(r, bu::BU_GENERE) != genere) continue;
        if (labor::svc5::fnLicenziamentoRapportoCorrenteW32(ctx->anagraficaDipendente, r) == 0)
            continue;
        if (conta(r)) return 1;
    }
    return 0;
}

bool aggiuntivaAltro(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'A' &&
           pds::lettera(busta, bu::BU_SOTTOGENERE) == 'N';
}

// A severance-pay payslip (kind 'C', 'I' or 'L') of the payslip's month exists.
bool esisteBustaTfr(isam::ArchivioAperto& buste, const char* busta) {
    std::vector<char> record(static_cast<std::size_t>(buste.lunghezzaRecord()), 0);
    for (const char genere : {'C', 'I', 'L'}) {
        std::memset(record.data(), 0, record.size());
        pds::setLettera(record.data(), bu::BU_TIPO, 'B');
        pds::copia(record.data(), busta, bu::BU_ANNO);
        pds::copia(record.data(), busta, bu::BU_DIPENDENTE);
        pds::copia(record.data(), busta, bu::BU_MESE);
        pds::setLettera(record.data(), bu::BU_GENERE, genere);
        pds::setIntero(record.data(), bu::BU_NUMERO, -32768);
        if (buste.leggiDaChiave(record) != 0) continue;
        const char* r = record.data();
        if (pds::lettera(r, bu::BU_TIPO) == 'B' &&
            pds::intero(r, bu::BU_ANNO) == pds::intero(busta, bu::BU_ANNO) &&
            pds::intero(r, bu::BU_DIPENDENTE) == pds::intero(busta, bu::BU_DIPENDENTE) &&
            pds::intero(r, bu::BU_MESE) == pds::intero(busta, bu::BU_MESE) &&
            pds::lettera(r, bu::BU_GENERE) == genere)
            return true;
    }
    return false;
}

}  // namespace

int fnEsistonoDueBusteCessazione(CalcoloBustaContext* ctx, const char* busta) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        erroreApertura(buste.errore());
        return -1;
    }
    int conteggio = 0;
    scorriBusteChiusura(buste, ctx, pds::intero(busta, bu::BU_ANNO),
                        pds::intero(busta, bu::BU_MESE), 'B',
                        [&](const char*) { return ++conteggio >= 2; });
    return conteggio >= 2 ? 1 : 0;
}

int fnEsisteBustaAggiuntivaAltroCessazione(CalcoloBustaContext* ctx, const char* busta,
                                           int32_t data) {
    isam::ArchivioAperto buste("buste", 'r', 'm');
    if (!buste) {
        erroreApertura(buste.errore());
        return -1;
    }
    const int annoBusta = pds::intero(busta, bu::BU_ANNO);
    const int daAnno = data != 0 ? core::dataDaNumero(data).anno : annoBusta;
    for (int anno = daAnno; anno <= annoBusta; ++anno) {
        const int ultimo = anno == annoBusta ? pds::intero(busta, bu::BU_MESE) : 12;
        if (scorriBusteChiusura(buste, ctx, anno, ultimo, 'A',
                                [](const char* r) { return aggiuntivaAltro(r); }) != 0)
            return 1;
    }
    return 0;
}

// Visitors of the payslip walks: the first payslip seen, an additional payslip of a reopened
// adjustment not yet posted, and one already posted.
int fnCallbackPrimaBusta(char*, void* dati) {
    *static_cast<int*>(dati) = 1;
    return 2;
}
int fnCallbackRiaperturaNonAggiornata(char* busta, void* dati) {
    if (pds::intero(busta, bu::BU_CONGUAGLIO_ESCLUSO) == 5 &&
        pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) != 'S') {
        *static_cast<int*>(dati) = 1;
        return 2;
    }
    return 1;
}
int fnCallbackRiaperturaAggiornata(char* busta, void* dati) {
    if (pds::intero(busta, bu::BU_CONGUAGLIO_ESCLUSO) == 5 &&
        pds::lettera(busta, bu::BU_AGGIORNA_SCHEDA) == 'S') {
        *static_cast<int*>(dati) = 1;
        return 2;
    }
    return 1;
}

int fnEsisteAltraBustaTipi(const char* busta, const char* generi) {
    int trovata = 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), mese, pds::intero(busta, bu::BU_DIPENDENTE), generi, -1,
        mese, pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), 0,
        fnCallbackPrimaBusta, &trovata);
    return trovata;
}

int fnRiaperturaConguaglioFiscale(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere == 'B') {
        int trovata = 0;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, 1, dipendente, "A", 0, mese, 'A',
                                                           0, -1, fnCallbackRiaperturaNonAggiornata,
                                                           &trovata);
        if (trovata == 0) return 0;
        avviso(
            "E' necessario eseguire l'aggiornamento della busta aggiuntiva di riapertura "
            "conguaglio prima di inserire buste base.");
        return 1;
    }
    const int meseConguaglio = pds::intero(ctx->recordDitta, dt::DT_MESE_CONGUAGLIO);
    if (!aggiuntivaAltro(busta) || (mese != 1 && mese != 2) ||
        pds::lettera(ctx->anagraficaDipendente, dip::DIP_CLASSE_LAVORATORE) ==
            TabellaCodiciLettera[8] ||
        meseConguaglio == 1 || meseConguaglio == 2)
        return 0;
    if (domanda("Si vuole riaprire il conguaglio fiscale effettuato nei mesi precedenti?\n\n"
                "Rispondendo 'S\xec"
                "', si proceder\xe0"
                " ad effettuare nuovamente il calcolo del "
                "conguaglio sulla base degli importi presenti sulla scheda numerica dell'anno "
                "precedente.\n\nPrima di eseguire la riapertura del conguaglio accertarsi che nel "
                "mese non siano state inserite altre buste per il dipendente.\nIn questa "
                "condizione \xe8"
                " possibile l'inserimento di sole causali a tassazione separata.") != 0) {
        ctx->tipoConguaglio = 0;
        ctx->segnoConguaglioFiscale = ' ';
        ctx->segnoConguaglioPrevidenziale = ' ';
        return 0;
    }
    if (fnEsisteAltraBustaTipi(busta, "AB") != 0) {
        avviso(
            "Non \xe8"
            " possibile eseguire la riapertura del conguaglio in presenza di altre buste "
            "nel mese.\nPrima di continuare cancellare le buste del dipendente precedentemente "
            "inserite.");
        return 1;
    }
    if (mese == 2) {
        int trovata = 0;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, 1, dipendente, "AB", 0, 1, ' ', 0,
                                                           -1, fnCallbackPrimaBusta, &trovata);
        if (trovata != 0) {
            avviso(
                "Non \xe8"
                " possibile eseguire la riapertura del conguaglio in presenza di buste "
                "non aggiornate nel mese di gennaio.\nPrima di continuare eseguire "
                "l'aggiornamento fine ciclo.");
            return 1;
        }
    }
    ctx->segnoConguaglioFiscale = 'C';
    ctx->segnoConguaglioPrevidenziale = ' ';
    pds::setLettera(busta, bu::BU_CONTRIBUTIVA, 'C');
    ctx->tipoConguaglio = 5;
    return 0;
}

int fnControlloNumericaAggiornata(CalcoloBustaContext* ctx) {
    char* busta = ctx->recordBusta;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere != 'A' && genere != 'B') return 0;
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mese < 1 || mese > 12) return 0;
    const char* anagrafica = ctx->anagraficaDipendente;
    std::vector<char> scheda(labor::files::LUNGHEZZA_RECORD_DIPENDENTE, 0);
    if (labor::files::fnLAVAccessoNumericaDipendentiW32(
            scheda.data(), pds::intero(anagrafica, dip::DIP_ANNO),
            pds::intero(anagrafica, dip::DIP_NUMERO), labor::files::MODO_LEGGI, 1) != 0)
        return 0;
    const char segno = pds::lettera(scheda.data(), nu::NU_MESE_AGGIORNATO, mese - 1);
    if (segno == ' ' || segno == '\0') return 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    if (mese <= 2) {
        int aggiornata = 0;
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            anno, mese, dipendente, "A", 0, mese, 'A', 0, 0, fnCallbackRiaperturaAggiornata,
            &aggiornata);
        if (aggiornata != 0) return 0;
    }
    const char* nome = NomiMesiNumerica[mese];
    const char* precedente = NomiMesiNumerica[mese - 1];
    char testo[640];
    bool tfr = false;
    {
        isam::ArchivioAperto buste("buste", 'r', 'm');
        if (buste) tfr = esisteBustaTfr(buste, busta);
    }
    if (tfr) {
        if (mese == 1)
            std::snprintf(testo, sizeof testo,
                          "La scheda numerica risulta gi\xe0"
                          " aggiornata fino al mese di %s\nPer "
                          "salvaguardare la correttezza dei progressivi numerici prima di "
                          "procedere all\x92"
                          "inserimento della busta occorre cancellare la busta di "
                          "TFR ed eseguire l'azzeramento dei progressivi annuali.\nSolo dopo si "
                          "potr\xe0"
                          " procedere all\x92"
                          "inserimento.",
                          nome);
        else
            std::snprintf(testo, sizeof testo,
                          "La scheda numerica risulta gi\xe0"
                          " aggiornata fino al mese di %s\nPer "
                          "salvaguardare la correttezza dei progressivi numerici occorre prima di "
                          "procedere all\x92"
                          "inserimento della busta cancellare la busta di TFR ed "
                          "eseguire la ricostruzione delle schede numeriche fino al mese di "
                          "%s\nSolo dopo si potr\xe0"
                          " procedere all\x92"
                          "inserimento.",
                          nome, precedente);
        avviso(testo);
        return 1;
    }
    PassaggioDirettoEsito esito{};
    fnBustaRapportoPassaggioDiretto(pds::intero(ctx->recordDitta, dt::DT_DITTA), anno, dipendente,
                                    mese, &esito);
    if (esito.bustaTrovata != 0) return 0;
    if (mese == 1)
        std::snprintf(testo, sizeof testo,
                      "La scheda numerica risulta gi\xe0"
                      " aggiornata fino al mese di %s\nPer "
                      "salvaguardare la correttezza dei progressivi numerici prima di procedere "
                      "all'inserimento della busta occorre eseguire l'azzeramento dei progressivi "
                      "annuali.\nSolo dopo si potr\xe0"
                      " procedere all\x92"
                      "inserimento.",
                      nome);
    else
        std::snprintf(testo, sizeof testo,
                      "La scheda numerica risulta gi\xe0"
                      " aggiornata fino al mese di %s\nPer "
                      "salvaguardare la correttezza dei progressivi numerici occorre prima di "
                      "procedere all\x92"
                      "inserimento della busta eseguire la ricostruzione delle "
                      "schede numeriche fino al mese di %s\nSolo dopo si potr\xe0"
                      " procedere "
                      "all\x92"
                      "inserimento.",
                      nome, precedente);
    avviso(testo);
    return 1;
}

}  // namespace kal::payslip
