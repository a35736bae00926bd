#pragma once
// The search for the worker's record of the month (mtele) that a payslip must be added to, the
// rules of the contribution type that the search and the filling of the record share, and the
// INPS position of the payslip in work.

namespace kal::filing {

// Looks in the open mtele archive `fdMtele` (read in its primary key order) for the worker's
// record of the month (key in `recordLavoratore`) that the payslip belongs to: same qualification
// and contribution type, position code and relationship codes. 1 found (its 2,048 bytes replace
// `recordLavoratore`), 0 none, -1 when the position or a table cannot be read.
int fnCercaRecordMteleLavoratore(char* recordLavoratore, const char* parametri, int fdMtele,
                                 const char* busta, const char* nuovoConguaglio,
                                 const char* dipendente, const char* datiSupplementari);

// 1 when the candidate record's worker-type code (126) or contribution type (129) differs from
// the payslip's; 0 when both agree; -1 when the qualification or contribution type cannot be read.
int fnQualificaContribuzioneDiversa(const char* candidato, const char* datiSupplementari,
                                    const char* busta, const char* parametri);

// The rules of the payslip's period on the contribution type read (2 characters in `tipo`), which
// the record filling and the record search share: from 2015 "L1" is cleared; a payslip marked 'S'
// at 1797 without a type gets "55"; "94" from June 2011 makes the worker type '4' and clears the
// type.
void sbRegoleTipoContribuzione(const char* busta, char* tipoLavoratore, char* tipo);

// 1 when the run is filtered on a position and the payslip's position has another code; else 0.
int fnIsPosizioneINPSBustaDiversa(const char* parametri, const char* busta);

// The INPS position of the payslip in work, read by several steps of its computation: while a
// MemoriaPosizioneBusta lives on the thread, fnLeggiPosizioneINPS_BustaInLavoro answers a repeated
// read for that very payslip record, of the same company and with the same kind and position
// numbers, with the position the first read found (512 bytes). A read that found none, or of
// another record, goes to the tables as fnLeggiPosizioneINPS_Busta does.
class MemoriaPosizioneBusta {
  public:
    explicit MemoriaPosizioneBusta(const char* busta);
    ~MemoriaPosizioneBusta();
    MemoriaPosizioneBusta(const MemoriaPosizioneBusta&) = delete;
    MemoriaPosizioneBusta& operator=(const MemoriaPosizioneBusta&) = delete;
    static MemoriaPosizioneBusta* attiva();

    const char* busta_;
    MemoriaPosizioneBusta* precedente_;
    bool piena_ = false;
    int azienda_ = 0;
    char chiaveBusta_[16] = {};
    char posizione_[512] = {};
};

int fnLeggiPosizioneINPS_BustaInLavoro(int azienda, const char* busta, char* recordPosizione);

}  // namespace kal::filing
