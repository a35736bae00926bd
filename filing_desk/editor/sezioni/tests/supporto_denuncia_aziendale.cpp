#include "filing_desk/editor/sezioni/tests/supporto_denuncia_aziendale.hpp"

#include <QApplication>

#include "filing_engine/driver/esportazioni.hpp"
#include "platform/toolbox/ais_archivio.hpp"

namespace kal::desk::editor::prova {

std::unique_ptr<toolbox::AISRecord> denunciaAziendaleEsempio(const toolbox::PdsDescrittore& pds) {
    auto azienda = pds.RecordVuoto(3);
    toolbox::AISArchivio atele;
    if (azienda == nullptr || !atele.OpenTable("/usr/lav/base/atele", 1, 1, 0)) return nullptr;
    azienda->ImpostaNumeroArchivio(atele.NumeroArchivio());
    azienda->Campo("ATTR")->ImpostaValore("A");
    azienda->Campo("ATANNO")->ImpostaIntero(2024);
    azienda->Campo("ATMESE")->ImpostaIntero(3);
    azienda->Campo("ATCODAZI")->ImpostaIntero(1);
    bool trovato = false;
    for (int s = azienda->Requery(); s == 0 && !trovato; s = azienda->MoveNext())
        trovato =
            azienda->Campo("ATTR")->Valore() == "A" && azienda->Campo("ATANNO")->Intero() == 2024 &&
            azienda->Campo("ATMESE")->Intero() == 3 && azienda->Campo("ATCODAZI")->Intero() == 1;
    azienda->ImpostaNumeroArchivio(-1);
    return trovato ? std::move(azienda) : nullptr;
}

MotoreDenunciaAziendale::MotoreDenunciaAziendale() {
    differenza.sbQuadratura_CalcolaDifferenzaDebitoCreditoW32 =
        &::sbQuadratura_CalcolaDifferenzaDebitoCreditoW32;
    impostaRoutineEditor(&differenza);
    motore.fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoniW32 =
        &::fnDenunciaAziendaleConguagliCIG_AttivaDisattivaBottoniW32;
    motore.fnSezioneUniEmens_CancellaFileTeleCigW32 = &::fnSezioneUniEmens_CancellaFileTeleCigW32;
    impostaRoutineDenunciaAziendale(&motore);
    esoneri.PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32 =
        &::PAG_fnEsoneroTeoricoDL104_L903_TeleDA_LeggiW32;
    impostaRoutineEsoneri(&esoneri);
}

SezioneDenunciaAziendaleAperta::SezioneDenunciaAziendaleAperta(toolbox::AISRecord& azienda,
                                                               toolbox::PdsDescrittore& pds) {
    ospite.resize(900, 700);
    ospite.show();
    s.IUCGest_ImVar(1);
    s.IUCGest_Record(&azienda);
    s.IUCGest_myPds(&pds);
    s.CodiceAzienda(1);
    s.setParent(&ospite);
    s.IUCGest_sbAttachDetachCtls(true);
    s.show();
    QApplication::processEvents();
}

SezioneDenunciaAziendaleAperta::~SezioneDenunciaAziendaleAperta() {
    s.IUCGest_sbAttachDetachCtls(false);
    s.IUCGest_TerminaUSC();
}

}  // namespace kal::desk::editor::prova
