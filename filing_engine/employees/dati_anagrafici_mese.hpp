#pragma once
// The worker's master data of the month: the worker record of the declaration month (mtele)
// filled from the employee, the payslip and the tables, and the search for the worker's record of
// the month that a payslip must be added to.

namespace kal::filing {

// Mode of `fnCompilaDatiLavoratoreMese`: 0 from the worker loop and the builders of further
// worker records; 1 for employees without a payslip of the month and for the declaration from the
// last payslip.
constexpr int MODO_DATI_LAVORATORE_BUSTA = 0;
constexpr int MODO_DATI_LAVORATORE_SENZA_BUSTA = 1;

// Module bit of the entertainment and sports workers.
constexpr int MODULO_SPETTACOLO_SPORT = 0x10;

// Fills the worker record (key set by the caller) from the run parameters (the work integers at
// 11, 13, 15 are written), the payroll company record, the employee, the supplementary employee
// data, the payslip, its other data, its new adjustment data and its pay-item record. 0 filled;
// 1 when the worker must not be declared or a read failed (the caller stops the worker).
int fnCompilaDatiLavoratoreMese(char* parametri, const char* recordAzienda, const char* dipendente,
                                const char* datiSupplementari, const char* busta,
                                const char* altriDatiBusta, const char* nuovoConguaglio,
                                const char* causaliBusta, char* recordLavoratore, int modo,
                                int moduli);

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
