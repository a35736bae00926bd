#pragma once
// A fake declaration engine for the desk's tests: it records every call of the routines the job
// makes, answers as the test says and writes report lines through the callback it is handed.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "filing_desk/core/routine_motore.hpp"

namespace kal::desk::prova {

struct ChiamataCalcolo {
    std::string parametri;  // the 512 bytes as received
    int32_t numeroDitte;
    std::string pathLista;
    int32_t numeroDitte2;
    std::string pathLista2;
    uint32_t finestraProgresso;
    const int32_t* contatore;
    int32_t contatoreRicevuto;
    int32_t mascheraModuli;
};

class MotoreFinto {
  public:
    MotoreFinto();
    ~MotoreFinto();
    MotoreFinto(const MotoreFinto&) = delete;
    MotoreFinto& operator=(const MotoreFinto&) = delete;

    // The warnings the month computation writes, by month (one report line each).
    std::map<int, int> avvisiPerMese;
    // The failure code answered, by month (0 when absent).
    std::map<int, int32_t> esitoPerMese;
    int32_t esitoCed = 0;
    // Answer of the EMENS test by company (0 when absent).
    std::map<int32_t, int32_t> emensPerDitta;

    std::vector<ChiamataCalcolo> calcoli;
    int chiamateCed = 0;
    std::vector<std::pair<int32_t, std::string>> indiciNavigazione;
    std::vector<int32_t> dittaEmens;
    // The parameters each adjustment of the additional-information rows received.
    std::vector<std::string> adeguamentiTeleRv;

    RoutineMotore routine;
};

}  // namespace kal::desk::prova
