// The editor's daily calendars and the stored difference of the position's month.
//
// An employee's declaration carries two calendars, one of the declaration month and one of the
// month before. The editor holds them as records of no archive: they are cleared for their months
// whenever the record set is reset, filled from the company's tele_cg whenever a worker is loaded,
// handed to the worker and pay-data sections, and the days the sections changed are written back
// when the declaration is saved with the pay data of that month selected.

#include <QTreeWidgetItem>

#include "filing_desk/core/accesso_archivi.hpp"
#include "filing_desk/core/calendario_giornaliero.hpp"
#include "filing_desk/core/calendario_mese.hpp"
#include "filing_desk/core/predicati_denuncia.hpp"
#include "filing_desk/editor/albero_sezioni.hpp"
#include "filing_desk/editor/frm_lav_men_tel.hpp"
#include "filing_desk/editor/frm_lav_men_tel_interno.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/calendario_giornaliero.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/lavmente.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk::editor {

namespace {

namespace cal = pds::calendario_giornaliero;

constexpr int ARCHIVIO_ASSENTE = 2;

// A day the sections changed and the save must write.
bool calendarioModificato(const toolbox::AISRecord& calendario) {
    for (int d = 1; d <= cal::NUMERO_GIORNI; ++d) {
        const toolbox::RecordField* f = calendario.Campo(fnNomeCampoGiorno(d, "MOD"));
        if (f != nullptr && f->Valore() == "S") return true;
    }
    return false;
}

// The company keeps no daily calendars at all: its tele_cg was never created.
bool archivioCalendariAssente(int32_t azienda) {
    toolbox::AISArchivio archivio;
    if (archivio.OpenTable(fnPercorsoArchivioAzienda(azienda, "tele_cg"), 1, 1)) return false;
    return archivio.ErroreIsam() == ARCHIVIO_ASSENTE;
}

}  // namespace

void frmLavMenTel::sbAzzeraCalendari() {
    int16_t mese = 0, anno = 0;
    if (opzioni_ != nullptr) {
        mese = static_cast<int16_t>(pds::intero(opzioni_->Buffer(), pds::lavmente::TMPMESE));
        anno = static_cast<int16_t>(pds::intero(opzioni_->Buffer(), pds::lavmente::TMPANNO));
    }
    int16_t mesePrec = 0, annoPrec = 0;
    sbPeriodoMesePrecedente(mese, anno, mesePrec, annoPrec);
    sbAzzeraCalendarioGiornaliero(rec(RecordEditor::CalGioCor), mese, anno);
    sbAzzeraCalendarioGiornaliero(rec(RecordEditor::CalGioPre), mesePrec, annoPrec);
}

void frmLavMenTel::sbCaricaCalendari() {
    const std::string& m = rec(RecordEditor::MTele).Buffer();
    const toolbox::AISRecord& retribuzione = rec(RecordEditor::RTele);
    const auto mese = static_cast<int16_t>(pds::intero(m, mt::MTMESE));
    const auto anno = static_cast<int16_t>(pds::intero(m, mt::MTANNO));
    toolbox::AISRecord& corrente = rec(RecordEditor::CalGioCor);
    sbAzzeraCalendarioGiornaliero(corrente, mese, anno);
    // A company without calendars has none to show: no message for it.
    fnCaricaCalendarioGiornalieroSeEsiste(corrente, 'C', codiceAzienda_, retribuzione);

    // The month before the worker's, or the month the previous-month data name for an employee
    // or collaborator whose previous-month record gives one.
    int16_t mesePrec = 0, annoPrec = 0;
    sbPeriodoMesePrecedente(mese, anno, mesePrec, annoPrec);
    const char tipo = tipoRecord();
    if (tipo != 'M' && tipo != 'E' && tipo != 'I') {
        const std::string& p = rec(RecordEditor::RTeleP).Buffer();
        const int meseP = pds::intero(p, tr::TRMP_MESE);
        const int annoP = pds::intero(p, tr::TRMP_ANNO);
        if (meseP != 0 && annoP != 0) {
            mesePrec = static_cast<int16_t>(meseP);
            annoPrec = static_cast<int16_t>(annoP);
        }
    }
    toolbox::AISRecord& precedente = rec(RecordEditor::CalGioPre);
    sbAzzeraCalendarioGiornaliero(precedente, mesePrec, annoPrec);
    fnCaricaCalendarioGiornalieroSeEsiste(precedente, 'P', codiceAzienda_, retribuzione);
}

void frmLavMenTel::sbRecordCalendarioGiornaliero_RicaricaMesePrecedente(int32_t nMesePrec,
                                                                        int32_t nAnnoPrec) {
    sbRicaricaCalendarioMesePrecedente(rec(RecordEditor::CalGioPre),
                                       static_cast<int16_t>(nMesePrec),
                                       static_cast<int16_t>(nAnnoPrec), codiceAzienda_,
                                       rec(RecordEditor::RTele));
}

bool frmLavMenTel::fnSalvaCalendari() {
    struct Mese {
        const char* nodo;
        RecordEditor calendario;
        char periodo;
    };
    const Mese mesi[] = {{"DatiRetributivi", RecordEditor::CalGioCor, 'C'},
                         {"DatiRetributivi_P", RecordEditor::CalGioPre, 'P'}};
    const toolbox::AISRecord& retribuzione = rec(RecordEditor::RTele);
    bool riuscito = true;
    if (tipoRecord() != 'D') return true;
    for (const Mese& m : mesi) {
        int posizione = 0;
        for (const NodoSezione& n : fnNodiSezioni('D', false))
            if (n.chiave == m.nodo) posizione = n.posizione;
        if (posizione < 1 || posizione > static_cast<int>(quadriSelIniziali_.size()) ||
            quadriSelIniziali_[static_cast<std::size_t>(posizione - 1)] != 'S')
            continue;
        toolbox::AISRecord& calendario = rec(m.calendario);
        // Nothing changed in a company that keeps no calendars: nothing to write or remove.
        if (!calendarioModificato(calendario) && archivioCalendariAssente(codiceAzienda_))
            continue;
        if (sbSalvaCalendarioGiornaliero(calendario, m.periodo, codiceAzienda_, retribuzione) !=
            0) {
            // Told by the save; the wage-supplement rows wait for the days they are drawn from.
            riuscito = false;
            continue;
        }
        sbAggiornaInfoAggiuntiveCig(m.periodo, 'C', codiceAzienda_, retribuzione);
    }
    return riuscito;
}

void frmLavMenTel::sbAggiornaDifferenzaDebitoCredito() {
    if (tipoRecord() != 'D') return;
    toolbox::AISRecord& a = rec(RecordEditor::ATele);
    if (!sbCalcolaDifferenzaDebitoCredito(codiceAzienda_, a)) return;
    // The snapshot takes the computed figure; an empty snapshot is a forced mark and stays.
    std::string& istantanea = istantanee_[indice(RecordEditor::ATele)];
    if (istantanea.size() == a.Buffer().size())
        pds::copia(istantanea.data(), a.Buffer().data(), at::ATDIFDEBCRE);
}

}  // namespace kal::desk::editor
