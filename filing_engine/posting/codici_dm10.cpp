#include "filing_engine/posting/codici_dm10.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "filing_engine/archives/aiuti_paghe.hpp"
#include "platform/base/file.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"

#include "platform/descriptors/campi.hpp"
namespace kal::filing {

namespace {

constexpr int MESSAGGIO_ERRORE = 99;

void mostra(const char* formato, int errore, const char* testo) {
    char riga[400];
    std::snprintf(riga, sizeof riga, formato, errore, testo);
    base::errdisp(MESSAGGIO_ERRORE, riga);
}

void mostraCodiceMancante(const char* codice) {
    char riga[80];
    std::snprintf(riga, sizeof riga, "Attenzione!! Cod. DM/10 <%4.4s> non presente in archivio",
                  codice);
    base::errdisp(MESSAGGIO_ERRORE, riga);
}

bool bianco(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}

// Reads the code's record from its table: 0 found, else the record manager's error (with
// `apertura` telling an open failure).
int leggiCodice(const char* codice, char* record, bool* apertura) {
    *apertura = false;
    const char* chiave = fnIsCodiceM7XX(codice) ? "M7XX" : codice;
    isam::ArchivioAperto tabella(fnPathTabellaCodiceDM10(chiave), 'r', 'm');
    if (!tabella) {
        *apertura = true;
        return tabella.errore();
    }
    if (tabella.lunghezzaRecord() != LUNGHEZZA_RECORD_CODICE_DM10) return isam::ELUNGHEZZA;
    // The key's second part holds the code's short description: the code's record is the first
    // one from the code with the lowest second part.
    std::memcpy(pds::posto(record, pds::codm10::CDM_CODICE), chiave, 4);
    std::memset(pds::posto(record, pds::codm10::CDM_CHIAVE2), '\0',
                pds::codm10::CDM_CHIAVE2.lunghezza);
    const int errore = tabella.leggiDaChiave(std::span<char>(record, LUNGHEZZA_RECORD_CODICE_DM10));
    if (errore == isam::ENOCURR) return isam::ENOREC;
    if (errore != 0) return errore;
    return std::memcmp(pds::posto(record, pds::codm10::CDM_CODICE), chiave, 4) == 0 ? 0
                                                                                    : isam::ENOREC;
}

}  // namespace

const char* fnPathTabellaCodiceDM10(const char* codice) {
    if (codice[0] == '*') return "/usr/lav/base/codtele";
    return base::Exists("/usr/pag/base/codm10.dat") ? "/usr/pag/base/codm10"
                                                    : "/usr/lav/base/codm10";
}

int fnLeggiTabellaCodiceDM10(const VoceDM10* voce, char* recordCodice) {
    bool apertura = false;
    const int errore = leggiCodice(voce->Codice, recordCodice, &apertura);
    if (errore == 0) return 1;
    if (!apertura && errore == isam::ENOREC && !bianco(voce->Codice, 4))
        mostraCodiceMancante(voce->Codice);
    return 0;
}

int fnEsisteCodiceDM10(const char* codice, int mostraMessaggi) {
    std::vector<char> record(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
    bool apertura = false;
    const int errore = leggiCodice(codice, record.data(), &apertura);
    if (errore == 0) return 1;
    if (mostraMessaggi) {
        const char* tabella = fnPathTabellaCodiceDM10(fnIsCodiceM7XX(codice) ? "M7XX" : codice);
        if (apertura)
            mostra("Errore <%d> in apertura archivio: %s", errore, tabella);
        else if (errore == isam::ENOREC)
            mostraCodiceMancante(codice);
        else
            mostra(" Errore <%d> in lettura archivio: %s", errore, tabella);
    }
    return 0;
}

int fnCodiceSenzaTabella(const VoceDM10* voce) {
    for (const char* c : {"9001", "9002", "9003", "9004"})
        if (std::memcmp(voce->Codice, c, 4) == 0) return 1;
    return fnIsVoceM7XX(voce);
}

int fnIsVoceM7XX(const VoceDM10* voce) {
    return voce->Codice[0] == '$' || fnIsCodiceM7XX(voce->Codice) ? 1 : 0;
}

void sbConvertiCodiceDM10(char* codice) {
    static constexpr const char* conversioni[][2] = {
        {"P40M", "P400"}, {"P30M", "P300"}, {"X70P", "X700"}, {"X80P", "X800"}};
    for (const auto& c : conversioni)
        if (std::memcmp(codice, c[0], 4) == 0) {
            std::memcpy(codice, c[1], 4);
            return;
        }
}

}  // namespace kal::filing
