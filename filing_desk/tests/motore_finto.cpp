#include "filing_desk/tests/motore_finto.hpp"

#include <cstring>

#include <fmt/format.h>

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/parametri.hpp"

namespace kal::desk::prova {

namespace {

MotoreFinto* attivo = nullptr;

filing::RisultatoConMessaggi calcolo(char* parametri, int32_t numeroDitte, const char* pathLista,
                                     int32_t numeroDitte2, const char* pathLista2,
                                     uint32_t finestra, int32_t* contatore,
                                     filing::CallbackRigaReport callback, int32_t maschera) {
    attivo->calcoli.push_back({std::string(parametri, 512), numeroDitte, pathLista, numeroDitte2,
                               pathLista2, finestra, contatore, *contatore, maschera});
    const int mese = pds::intero(parametri, pds::parametri::PAR_MESE);
    // The engine writes the company it computes into the parameters.
    pds::setIntero(parametri, pds::parametri::PAR_AZIENDA, 1);
    const auto avvisi = attivo->avvisiPerMese.find(mese);
    if (avvisi != attivo->avvisiPerMese.end()) {
        for (int i = 0; i < avvisi->second; ++i) {
            const std::string riga = fmt::format("{:>4}) avviso del mese {}", *contatore + 1, mese);
            callback(riga.data(), static_cast<int>(riga.size()));
            ++*contatore;
        }
    }
    const auto esito = attivo->esitoPerMese.find(mese);
    return filing::componiRisultato(esito != attivo->esitoPerMese.end() ? esito->second : 0,
                                    *contatore);
}

int32_t ced() {
    ++attivo->chiamateCed;
    return attivo->esitoCed;
}

int32_t emens(int32_t anno, int32_t mese, int32_t azienda) {
    attivo->dittaEmens.push_back(azienda);
    const auto e = attivo->emensPerDitta.find(azienda);
    return e != attivo->emensPerDitta.end() ? e->second : 0;
}

int32_t indice(int32_t numeroDitte, const char* path) {
    attivo->indiciNavigazione.emplace_back(numeroDitte, path);
    return 0;
}

int32_t adeguaTeleRv(int32_t, const char*, char* parametri, uint32_t) {
    attivo->adeguamentiTeleRv.emplace_back(parametri, 512);
    // The engine writes each company it adjusts into the parameters.
    pds::setIntero(parametri, pds::parametri::PAR_AZIENDA, 2);
    return 0;
}

void copia(const void* origine, void* destinazione, int32_t lunghezza) {
    std::memcpy(destinazione, origine, static_cast<size_t>(lunghezza));
}

}  // namespace

MotoreFinto::MotoreFinto() {
    routine.fnCalcoloMensilizzazioneW32 = &calcolo;
    routine.fnADE_AdeguaArchivioCedW32 = &ced;
    routine.fnEsisteEmensW32 = &emens;
    routine.fnArchiviUniemens_AggiungiNuovoIndiceToolbarNavW32 = &indice;
    routine.sbAddressToStringW32 = &copia;
    routine.fnAdeguaArchivioTele_RVW32 = &adeguaTeleRv;
    attivo = this;
    impostaRoutineMotore(&routine);
}

MotoreFinto::~MotoreFinto() {
    impostaRoutineMotore(nullptr);
    attivo = nullptr;
}

}  // namespace kal::desk::prova
