#include "filing_engine/calendar/cig_eventi.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "filing_engine/archives/archivi_busta.hpp"
#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/report.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/slot_eventi_cig.hpp"
#include "platform/descriptors/pag/assenza.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/evcig.hpp"
#include "platform/descriptors/pag/evcigbs.hpp"
#include "platform/isam/archivio_aperto.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ec = pds::evcig;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;

// The fields of one authorisation of the payslip: number, first and last day, code and the two
// integers (month and year).
struct CampiAutorizzazione {
    const pds::Campo& numero;
    const pds::Campo& inizio;
    const pds::Campo& fine;
    const pds::Campo& codice;
    const pds::Campo& valore1;
    const pds::Campo& valore2;
};
// The payslip's single authorisation.
constexpr CampiAutorizzazione SINGOLA{
    bu::BU_AUTORIZZAZIONE_CIG,      bu::BU_INIZIO_AUTORIZZAZIONE_CIG,
    bu::BU_FINE_AUTORIZZAZIONE_CIG, bu::BU_CODICE_AUTORIZZAZIONE_CIG,
    bu::BU_MESE_AUTORIZZAZIONE_CIG, bu::BU_ANNO_AUTORIZZAZIONE_CIG};
// Its multiple authorisations, the periods of the payslip's event.
constexpr CampiAutorizzazione MULTIPLA{
    pds::assenza::AS_PERIODO_ID,     pds::assenza::AS_PERIODO_DAL,  pds::assenza::AS_PERIODO_AL,
    pds::assenza::AS_PERIODO_CODICE, pds::assenza::AS_PERIODO_MESE, pds::assenza::AS_PERIODO_ANNO};
// Event row: the MV flag word.
constexpr int RIGA_FLAG_MV = 24;
// Pay-item record and definition.
constexpr int NUMERO_VOCI = pds::cbuste::CB_CODICE.ripetizioni;
namespace se = pds::slot_eventi_cig;

constexpr int DOMENICA = 7;

bool pieno(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return true;
    return false;
}

void compila(const char* busta, const CampiAutorizzazione& c, int i, AutorizzazioneCIG* a) {
    std::memcpy(a->numero, pds::posto(busta, c.numero, i), sizeof a->numero);
    std::memcpy(a->codice, pds::posto(busta, c.codice, i), sizeof a->codice);
    a->inizio = pds::data(busta, c.inizio, i);
    a->fine = pds::data(busta, c.fine, i);
    a->valore1 = pds::intero(busta, c.valore1, i);
    a->valore2 = pds::intero(busta, c.valore2, i);
}

bool piena(const char* busta, const CampiAutorizzazione& c, int i) {
    return pieno(pds::posto(busta, c.codice, i), c.codice.lunghezza) &&
           pieno(pds::posto(busta, c.numero, i), c.numero.lunghezza);
}

bool multiplaPiena(const char* busta, int i) {
    return piena(busta, MULTIPLA, i);
}

bool nelPeriodo(const AutorizzazioneCIG& a, int32_t giorno) {
    return giorno >= a.inizio && giorno <= a.fine;
}

// Every authorisation of the payslip: the single one, or the multiple ones.
std::vector<AutorizzazioneCIG> autorizzazioni(const char* busta) {
    std::vector<AutorizzazioneCIG> tutte(NUMERO_AUTORIZZAZIONI_CIG);
    int n = sbAutorizzazioneCIGSingola(busta, tutte.data());
    if (n == 0) n = sbAutorizzazioniCIGMultiple(busta, tutte.data());
    tutte.resize(static_cast<std::size_t>(n));
    return tutte;
}

// The employee's surname and name joined into 51 characters and trimmed.
std::string nomeDipendente(const char* dipendente) {
    char nome[51];
    base::FieldCat(pds::posto(dipendente, pds::dip::DIP_COGNOME), pds::dip::DIP_COGNOME.lunghezza,
                   pds::posto(dipendente, pds::dip::DIP_NOME), pds::dip::DIP_NOME.lunghezza, nome,
                   sizeof nome);
    std::string testo(nome, sizeof nome);
    testo.erase(testo.find_last_not_of(' ') + 1);
    return testo;
}

std::string ritagliato(const char* testo, int lunghezza) {
    std::string t(testo, static_cast<std::size_t>(lunghezza));
    t.erase(t.find_last_not_of(" \0", std::string::npos, 2) + 1);
    return t;
}

}  // namespace

int fnHaAutorizzazioneCIGSingola(const char* busta) {
    return piena(busta, SINGOLA, 0) ? 1 : 0;
}

int fnHaAutorizzazioniCIG(const char* busta) {
    return fnHaAutorizzazioneCIGSingola(busta) == 1 || multiplaPiena(busta, 0) ? 1 : 0;
}

void sbAzzeraAutorizzazioneCIG(AutorizzazioneCIG* a) {
    std::memset(a->numero, ' ', sizeof a->numero);
    std::memset(a->codice, ' ', sizeof a->codice);
    a->inizio = a->fine = 0;
    a->valore1 = a->valore2 = 0;
}

void sbAzzeraAutorizzazioniCIG(AutorizzazioneCIG* autorizzazioni) {
    for (int i = 0; i < NUMERO_AUTORIZZAZIONI_CIG; ++i)
        sbAzzeraAutorizzazioneCIG(autorizzazioni + i);
}

int sbAutorizzazioneCIGSingola(const char* busta, AutorizzazioneCIG* a) {
    sbAzzeraAutorizzazioneCIG(a);
    if (fnHaAutorizzazioneCIGSingola(busta) != 1) return 0;
    compila(busta, SINGOLA, 0, a);
    return 1;
}

int sbAutorizzazioniCIGMultiple(const char* busta, AutorizzazioneCIG* autorizzazioni) {
    sbAzzeraAutorizzazioniCIG(autorizzazioni);
    if (fnHaAutorizzazioneCIGSingola(busta) == 1) return 0;
    int n = 0;
    for (; n < NUMERO_AUTORIZZAZIONI_CIG && multiplaPiena(busta, n); ++n)
        compila(busta, MULTIPLA, n, autorizzazioni + n);
    return n;
}

int fnAutorizzazioneCIGData(int32_t giorno, const char* busta, AutorizzazioneCIG* a) {
    if (sbAutorizzazioneCIGSingola(busta, a) == 1) return 1;
    for (const AutorizzazioneCIG& m : autorizzazioni(busta))
        if (nelPeriodo(m, giorno)) {
            *a = m;
            return 1;
        }
    return 0;
}

int fnEsisteAutorizzazioneCIGCodice(int32_t giorno, const char* busta, const char* codice) {
    if (codice == nullptr || !pieno(codice, 3)) return 0;
    for (const AutorizzazioneCIG& a : autorizzazioni(busta))
        if (std::memcmp(a.codice, codice, 3) == 0 && nelPeriodo(a, giorno)) return 1;
    return 0;
}

int fnGiornoInAutorizzazioni(int32_t giorno, const char* busta) {
    for (const AutorizzazioneCIG& a : autorizzazioni(busta))
        if (nelPeriodo(a, giorno)) return 1;
    return 0;
}

int fnGiornoInFinestraBusta(int32_t giorno, const char* busta) {
    const int giorni = pds::intero(busta, bu::BU_GIORNI_FINESTRA);
    if (giorni <= 0) return 0;
    const int32_t inizio = pds::data(busta, bu::BU_INIZIO_FINESTRA);
    return giorno >= inizio && giorno < inizio + giorni ? 1 : 0;
}

int fnGiorniScopertiPeriodo(const char* busta, int32_t da, int32_t a) {
    AutorizzazioneCIG singola;
    sbAutorizzazioneCIGSingola(busta, &singola);
    const int32_t primo = std::max(da, singola.inizio);
    const int32_t ultimo = std::min(a - 1, singola.fine);
    int32_t giorno = primo;
    do {
        if (fnGiornoInFinestraBusta(giorno, busta) != 1 &&
            fnGiornoInAutorizzazioni(giorno, busta) != 1 &&
            core::giornoSettimana(giorno) != DOMENICA)
            return 0;
    } while (++giorno <= ultimo);
    return 1;
}

int fnPeriodoCopertoAutorizzazione(const AutorizzazioneCIG* a, const char* busta, int32_t da,
                                   int32_t fino) {
    if (da >= a->inizio && fino <= a->fine) return 1;
    if (da < a->inizio && fnGiorniScopertiPeriodo(busta, da, a->inizio) != 1) return 0;
    if (fino > a->fine) return fnGiorniScopertiPeriodo(busta, a->fine, fino);
    return 1;
}

void sbFlagCodiceMV(const AutorizzazioneCIG* a, char* riga, int32_t giorno) {
    uint64_t flag = 0;
    if (nelPeriodo(*a, giorno)) {
        if (std::memcmp(a->codice, "MV6", 3) == 0) flag = 0x10000;
        if (std::memcmp(a->codice, "MV7", 3) == 0) flag = 0x20000;
        if (std::memcmp(a->codice, "MV8", 3) == 0) flag = 0x40000;
    }
    for (int b = 0; b < 8; ++b)
        riga[RIGA_FLAG_MV + b] = static_cast<char>((flag >> (56 - 8 * b)) & 0xff);
}

int fnLeggiEventoCIG(int azienda, int anno, int mese, int posizione, int evento, char* record) {
    const std::string percorso = fmt::format("/usr/pag/{:04d}/evcig", azienda);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setIntero(r.data(), ec::EC_ANNO, anno);
    pds::setIntero(r.data(), ec::EC_MESE, mese);
    pds::setIntero(r.data(), ec::EC_POSIZIONE, posizione);
    pds::setIntero(r.data(), ec::EC_EVENTO, evento);
    if (archivio.leggiEsatto(r) != 0) return 0;
    std::memcpy(record, r.data(), r.size());
    return 1;
}

int fnCercaEventoCIGPeriodo(int azienda, const char* busta, int32_t da, int32_t a, char* record) {
    const std::string percorso = fmt::format("/usr/pag/{:04d}/evcig", azienda);
    isam::ArchivioAperto archivio(percorso, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", archivio.errore(), percorso);
        return -1;
    }
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setIntero(r.data(), ec::EC_ANNO, anno);
    pds::setIntero(r.data(), ec::EC_MESE, mese);
    pds::setIntero(r.data(), ec::EC_POSIZIONE, posizione);
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (pds::intero(r.data(), ec::EC_ANNO) != anno ||
            pds::intero(r.data(), ec::EC_MESE) != mese ||
            pds::intero(r.data(), ec::EC_POSIZIONE) != posizione)
            break;
        if (da >= pds::data(r.data(), ec::EC_PERIODO_INIZIO) &&
            a <= pds::data(r.data(), ec::EC_PERIODO_FINE)) {
            std::memcpy(record, r.data(), r.size());
            return 1;
        }
    }
    return 0;
}

int fnEsisteEventoCIGAutorizzato(const char* percorsoEvCigBs, int causale, const char* busta,
                                 char* record) {
    std::vector<char> collegamento(LUNGHEZZA_RECORD, 0);
    if (fnLeggiEvCigBs(percorsoEvCigBs, busta, causale, collegamento.data()) != 1) return 0;
    isam::ArchivioAperto archivio("evcig", 'r', 'm');
    if (!archivio) return 0;
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::setIntero(r.data(), ec::EC_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(r.data(), ec::EC_MESE, pds::intero(busta, bu::BU_MESE));
    pds::setIntero(r.data(), ec::EC_POSIZIONE, pds::intero(busta, bu::BU_POSIZIONE_INPS));
    pds::setIntero(r.data(), ec::EC_EVENTO,
                   pds::intero(collegamento.data(), pds::evcigbs::EB_EVENTO));
    if (archivio.leggiEsatto(r) != 0) return 0;
    if (record != nullptr) std::memcpy(record, r.data(), r.size());
    return 1;
}

void sbAvvisoCausaliBusta(int azienda, const char* percorsoEvCigBs, const char* dipendente,
                          const char* busta, const char* vociBusta) {
    bool primo = true;
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int i = 0; i < NUMERO_VOCI; ++i) {
        const int codice = pds::intero(vociBusta, pds::cbuste::CB_CODICE, i);
        if (codice == 0) break;
        if (fnLeggiCausa(codice, causa.data()) != 1 ||
            fnIsCausaleCIG(pds::posto(causa.data(), pds::causa::CA_CLASSE)) != 1 ||
            fnEsisteEventoCIGAutorizzato(percorsoEvCigBs, codice, busta, nullptr) == 1)
            continue;
        if (primo) {
            const std::string testo = fmt::format(
                "Per il dip. {:04d} {}, nella busta {}{:<2d} del mese {:2d}/{:4d}, e' stata "
                "riscontrata la presenza di causali di CIG senza il relativo evento all'interno "
                "della Gestione Ammortizzatori Sociali:",
                pds::intero(dipendente, pds::dip::DIP_NUMERO), nomeDipendente(dipendente),
                *pds::posto(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO),
                pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_ANNO));
            fnScriviMessaggioReport(azienda, testo.c_str());
            primo = false;
        }
        const std::string riga =
            fmt::format("- {} ({})", codice,
                        ritagliato(pds::posto(causa.data(), pds::causa::CA_DESCRIZIONE),
                                   pds::causa::CA_DESCRIZIONE.lunghezza));
        fnScriviRigaReport(azienda, riga.c_str(), 0);
    }
}

void sbVerificaCausaleASSCI(int azienda, const char* percorsoEvCigBs, const char* dipendente,
                            const char* busta, char* slotEventi, const char* vociBusta) {
    // The (event number, linked value) pairs in the order they are examined.
    struct Coppia {
        const pds::Campo* evento;
        const pds::Campo* valore;
        int ripetizione;
    };
    std::vector<Coppia> coppie;
    for (int i = 0; i < se::SE_EVENTO_1.ripetizioni; ++i) {
        coppie.push_back({&se::SE_EVENTO_1, &se::SE_VALORE_1, i});
        coppie.push_back({&se::SE_EVENTO_2, &se::SE_VALORE_2, i});
        coppie.push_back({&se::SE_EVENTO_3, &se::SE_VALORE_3, i});
    }
    for (auto [evento, valore] : {std::pair{&se::SE_EVENTO_1902, &se::SE_VALORE_1904},
                                  {&se::SE_EVENTO_1906, &se::SE_VALORE_1908},
                                  {&se::SE_EVENTO_1898, &se::SE_VALORE_1900},
                                  {&se::SE_EVENTO_ASSCI, &se::SE_CAUSALE_ASSCI}})
        coppie.push_back({evento, valore, 0});
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int posizione = pds::intero(busta, bu::BU_POSIZIONE_INPS);
    std::vector<char> record(LUNGHEZZA_RECORD, 0);
    for (const Coppia& c : coppie) {
        const int evento = pds::intero(slotEventi, *c.evento, c.ripetizione);
        const int valore = pds::intero(slotEventi, *c.valore, c.ripetizione);
        if (evento == 0 || valore == 0 ||
            fnLeggiEvCigBs(percorsoEvCigBs, busta, valore, record.data()) == 1)
            continue;
        if (fnLeggiEventoCIG(azienda, anno, mese, posizione, evento, record.data()) != 0) continue;
        const std::string testo = fmt::format(
            "Per il dip. {:04d} {}, nella busta {}{:<2d} del mese {:2d}/{:4d}, e' stata "
            "riscontrata la presenza di una causale di CIG senza il relativo evento {} pos. INPS "
            "{} all'interno della Gestione Ammortizzatori Sociali.",
            pds::intero(dipendente, pds::dip::DIP_NUMERO), nomeDipendente(dipendente),
            *pds::posto(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO), mese, anno,
            evento, posizione);
        fnScriviMessaggioReport(azienda, testo.c_str());
    }
    std::vector<char> causa(LUNGHEZZA_RECORD, 0);
    for (int k = 0; k < NUMERO_VOCI; ++k) {
        const int codice = pds::intero(vociBusta, pds::cbuste::CB_CODICE, k);
        if (codice == 0) break;
        if (fnLeggiCausa(codice, causa.data()) != 1 ||
            !pds::inizia(causa.data(), pds::causa::CA_CLASSE, "ASSCI") ||
            fnLeggiEvCigBs(percorsoEvCigBs, busta, codice, record.data()) == 1)
            continue;
        if (fnCercaEventoCIGPeriodo(
                azienda, busta, pds::data(vociBusta, pds::cbuste::CB_DATA_INIZIO, k),
                pds::data(vociBusta, pds::cbuste::CB_DATA_FINE, k), record.data()) == 1) {
            pds::setIntero(slotEventi, se::SE_EVENTO_ASSCI,
                           pds::intero(record.data(), ec::EC_EVENTO));
            pds::setIntero(slotEventi, se::SE_CAUSALE_ASSCI, codice);
        }
    }
}

void sbLimitaImportoSettimanaMalattia(char* totale, char* importo, const char* massimale) {
    const Dec t = Dec::carica(totale, 7);
    Dec i = Dec::carica(importo, 7);
    const Dec m = Dec::carica(massimale, 7);
    if (t + i > m) i = m - t;
    i.salva(importo, 7);
    (t + i).salva(totale, 7);
}

}  // namespace kal::filing
