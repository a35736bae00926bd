#include "payslip_engine/interfaccia/passi_busta.hpp"

#include <memory>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/log_calcoli.hpp"
#include "payslip_engine/interfaccia/apertura_busta.hpp"
#include "payslip_engine/interfaccia/nuova_busta.hpp"
#include "payslip_engine/interfaccia/ricalcolo_finale.hpp"
#include "payslip_engine/testata/fine_apprendistato.hpp"
#include "payslip_engine/testata/fiscali_periodo.hpp"
#include "payslip_engine/testata/tabelle_base.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::payslip {

namespace {

// The routines that exist; every other entry stays null until its routine is built.
PassiBusta passiDiProduzione() {
    PassiBusta p;
    p.riporta_db_log = fnRiportaLogBusta;
    p.fnLAVAccessoAnagraficaDipendentiW32 = labor::files::fnLAVAccessoAnagraficaDipendentiW32;
    p.fnCaricaTabelleBase = fnCaricaTabelleBase;
    p.fnControllaTabellaDetrazioni = fnVerificaAnnoTabellaDetrazioni;
    p.sbCaricaTabelleAltriDati = sbCaricaTabelleFiscaliPeriodo;
    // Mode 0: the new payslip.
    p.fnGestioneNuovaBusta = fnGestioneNuovaBusta;
    // The frame runs the check before its context exists: the master written back after a change
    // of qualification compares its year with the payslip's, so it gets a context holding the
    // payslip.
    p.fnControlloFineApprendistato = [](CalcoloBustaContext* ctx, char* busta, int azienda,
                                        char* secondaCopia, int modo, int* prosegui, int fase) {
        if (ctx != nullptr)
            return fnCambioQualificaFineApprendistato(ctx, busta, azienda, secondaCopia, modo,
                                                      prosegui, fase);
        auto proprio = std::make_unique<CalcoloBustaContext>();
        proprio->recordBusta = busta;
        return fnCambioQualificaFineApprendistato(proprio.get(), busta, azienda, secondaCopia,
                                                  modo, prosegui, fase);
    };
    // The final recalculation of the computed payslip.
    p.sbRicalcoloFinaleBusta = [](CalcoloBustaContext* ctx, char* altriDati, int modo) {
        sbRicalcoloFinaleBusta(ctx, altriDati, modo);
    };
    // Mode 1: the opening of a stored payslip.
    p.fnApriBusta = fnApriBusta;
    return p;
}

}  // namespace

PassiBusta& passiBusta() {
    static PassiBusta passi = passiDiProduzione();
    return passi;
}

}  // namespace kal::payslip
