#pragma once
// The exported operations of KalPayslipEngine and its export table. Every export is a C routine
// under the name the callers use; a payslip operation is also known by its decorated name
// ("_" + name + "W32@" + the byte count of its arguments), which only the export table carries.

#include <cstdint>
#include <span>

#define KAL_ESPORTA extern "C" __attribute__((visibility("default")))

KAL_ESPORTA int32_t fnGestioneBusta(void** ambiente, char* hostRecord);

// Clean-up of a temporary work archive: one routine under six names.
KAL_ESPORTA int32_t ANFPerPrec_sbCancellaFileTempW32(const char* percorso);
KAL_ESPORTA int32_t BusCausa_sbCancellaFileTempW32(const char* percorso);
KAL_ESPORTA int32_t BusMalTmp_sbCancellaFileTempW32(const char* percorso);
KAL_ESPORTA int32_t BusRes30_sbCancellaFileTempW32(const char* percorso);
KAL_ESPORTA int32_t EventiCigBusta_sbCancellaFileTempW32(const char* percorso);
KAL_ESPORTA int32_t sbNuovaCig_CancellaFileTempW32(const char* percorso);

// Paths of the work archives (company code, 260-byte buffer): the length of the path.
KAL_ESPORTA int32_t ANFPerPrec_fnSetPathArcW32(int32_t azienda, char* percorso);
KAL_ESPORTA int32_t BusCausa_fnSetPathArcW32(int32_t azienda, char* percorso);
KAL_ESPORTA int32_t BusMalTmp_fnSetPathArcW32(int32_t azienda, char* percorso);
KAL_ESPORTA int32_t BusRes30_fnSetPathArcW32(int32_t azienda, char* percorso);
KAL_ESPORTA int32_t EventiCigBusta_fnSetPathArcW32(int32_t azienda, char* percorso);
KAL_ESPORTA int32_t ContrFonSol_fnSetPathArcW32(int32_t azienda, char* percorso);

namespace kal::payslip {

struct VoceEsportazione {
    const char* nome;
    void (*routine)();  // cast back to the routine's own type by the caller
};

// Every name under which a built operation is exported.
std::span<const VoceEsportazione> tabellaEsportazioni();
// The routine exported under a name; null when no built operation has that name.
void (*trovaEsportazione(const char* nome))();
// Names of exports whose operations are not built yet: they are bound to nothing.
std::span<const char* const> esportazioniInSospeso();

}  // namespace kal::payslip
