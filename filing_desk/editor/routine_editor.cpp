#include "filing_desk/editor/routine_editor.hpp"

#include "filing_desk/core/routine_motore.hpp"

namespace kal::desk::editor {

namespace {

const RoutineEditor* installate = nullptr;

RoutineEditor legaLibreria() {
    void* libreria = fnLibreriaMotore();
    RoutineEditor r;
    if (libreria != nullptr) {
        legaRoutineMotore(libreria, r.fnCercaUltimoW32, "fnCercaUltimoW32");
        legaRoutineMotore(libreria, r.fnTipoLavoratoreSportSpettacoloW32,
                          "fnTipoLavoratoreSportSpettacoloW32");
        legaRoutineMotore(libreria, r.sbQuadratura_RicalcoloW32, "sbQuadratura_RicalcoloW32");
        legaRoutineMotore(libreria, r.fnSezioneUniEmens_AggiornaFileRilSalW32,
             "fnSezioneUniEmens_AggiornaFileRilSalW32");
        legaRoutineMotore(libreria, r.sbQuadratura_CalcolaDifferenzaDebitoCreditoW32,
             "sbQuadratura_CalcolaDifferenzaDebitoCreditoW32");
        legaRoutineMotore(libreria, r.fnSezioneUniEmens_CancellaFileRilSalW32,
             "fnSezioneUniEmens_CancellaFileRilSalW32");
        legaRoutineMotore(libreria, r.ExEnpals_sbAggiornaCancellaDettagliModelloW32,
             "ExEnpals_sbAggiornaCancellaDettagliModelloW32");
        legaRoutineMotore(libreria, r.fnArchiviUniemens_CancellazioneW32,
                          "fnArchiviUniemens_CancellazioneW32");
        legaRoutineMotore(libreria, r.UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32,
                          "UniemensCig_fnCancellaEventoDaCalendarioGiornalieroW32");
        legaRoutineMotore(libreria, r.ExDmag_fnDettaglio_OtdOti_ElaboraW32,
                          "ExDmag_fnDettaglio_OtdOti_ElaboraW32");
        legaRoutineMotore(libreria, r.ExEnpals_fnFileQuadraturaScriviW32,
                          "ExEnpals_fnFileQuadraturaScriviW32");
        legaRoutineMotore(libreria, r.ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32,
                          "ExDmag_fnRecordAziendaDmag_RicostruisciSingoloW32");
        legaRoutineMotore(libreria, r.fnSezioneUniEmens_FileQuadraturaLavCreaW32,
             "fnSezioneUniEmens_FileQuadraturaLavCreaW32");
        legaRoutineMotore(libreria, r.fnSezioneUniEmens_FileQuadraturaLavCreaExtW32,
             "fnSezioneUniEmens_FileQuadraturaLavCreaExtW32");
        legaRoutineMotore(libreria, r.fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32,
             "fnSezioneUniEmens_FileQuadraturaLavScriviRecordW32");
        legaRoutineMotore(libreria, r.fnSezioneUniEmens_FileQuadraturaLavTotaliW32,
             "fnSezioneUniEmens_FileQuadraturaLavTotaliW32");
        legaRoutineMotore(libreria, r.sbSezioneUniEmens_FileQuadraturaLavCancellaW32,
             "sbSezioneUniEmens_FileQuadraturaLavCancellaW32");
        legaRoutineMotore(libreria, r.fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32,
                          "fnSezioneUniEmens_AggiornaFileRilSalDaTemporaneoW32");
        legaRoutineMotore(libreria, r.sbSezioneUniEmens_DescrizioneMappatura,
                          "sbSezioneUniEmens_DescrizioneMappatura");
        legaRoutineMotore(libreria, r.QuadraturaAziCau_fnFileTempCreaW32,
                          "QuadraturaAziCau_fnFileTempCreaW32");
        legaRoutineMotore(libreria, r.QuadraturaAziCau_fnFileTempScriviW32,
             "QuadraturaAziCau_fnFileTempScriviW32");
        legaRoutineMotore(libreria, r.QuadraturaAziCau_fnElaboraTotaliW32,
                          "QuadraturaAziCau_fnElaboraTotaliW32");
        legaRoutineMotore(libreria, r.QuadraturaAziCau_sbFileTempCancellaW32,
             "QuadraturaAziCau_sbFileTempCancellaW32");
        legaRoutineMotore(libreria, r.fnProgressivoSettimanaW32, "fnProgressivoSettimanaW32");
        legaRoutineMotore(libreria, r.fnSezioneUniEmens_RicavaCodiceDipPAGW32,
             "fnSezioneUniEmens_RicavaCodiceDipPAGW32");
        legaRoutineMotore(libreria, r.fnGetNomeGiornoW32, "fnGetNomeGiornoW32");
        legaRoutineMotore(libreria, r.fnNuovaEsposizioneANF_DaLuglio2020_W32,
             "fnNuovaEsposizioneANF_DaLuglio2020_W32");
        legaRoutineMotore(libreria, r.fnIsCodiceInformazioniAggiuntivePerQuadraturaW32,
             "fnIsCodiceInformazioniAggiuntivePerQuadraturaW32");
        legaRoutineMotore(libreria, r.fnEsoneroBiennaleTriennale_CodQualAgricolturaW32,
                          "fnEsoneroBiennaleTriennale_CodQualAgricolturaW32");
    }
    return r;
}

}  // namespace

const RoutineEditor& routineEditor() {
    if (installate != nullptr) return *installate;
    static const RoutineEditor libreria = legaLibreria();
    return libreria;
}

void impostaRoutineEditor(const RoutineEditor* routine) {
    installate = routine;
}

}  // namespace kal::desk::editor
