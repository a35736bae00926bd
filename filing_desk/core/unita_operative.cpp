#include "filing_desk/core/unita_operative.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "filing_desk/core/archivio_area.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_unita_operative.hpp"
#include "platform/descriptors/lav/unitop.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/campi.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/toolbox/ais_archivio.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"
#include "platform/ui/vista_tabella.hpp"

namespace kal::desk {

namespace {

namespace uo = pds::unitop;

// The display columns of the list, after the unit's record.
namespace ru = pds::riga_unita_operative;
constexpr int LUNGHEZZA_RECORD_INPS = 1024;

std::string percorsoUnita(const char* nome) {
    return env::percorsoReale(fmt::format("/usr/lav/base/{}", nome));
}

void chiaveUnita(toolbox::AISRecord& r, int32_t azienda, int32_t unita, int32_t posizione) {
    r.Campo(uo::UOP_TR.nome)->ImpostaValore("A");
    r.Campo(uo::UOP_CODAZI.nome)->ImpostaIntero(azienda);
    r.Campo(uo::UOP_PROGR.nome)->ImpostaIntero(unita);
    r.Campo(uo::UOP2_POSINPS.nome)->ImpostaIntero(posizione);
}

// The registration number of the company's INPS position, 10 characters (blanks when absent).
std::string matricolaPosizione(int16_t azienda, int posizione) {
    std::string matricola;
    if (posizione >= 1) {
        std::string inps(LUNGHEZZA_RECORD_INPS, ' ');
        if (labor::svc4::LeggiArchivioLire_Euro(posizione, azienda, 'A',
                                                env::percorsoReale("/usr/pag/base/inps").c_str(),
                                                inps.data(), 0) >= 1)
            matricola = std::string(pds::testo(inps.data(), pds::inps::IN_CODICE));
    }
    matricola.resize(ru::RU_MATRICOLA.lunghezza, ' ');
    return matricola;
}

}  // namespace

bool fnEsisteUnitaPosizioneInps(int16_t codiceAzienda, int16_t codiceUnita, int16_t posizioneInps,
                                toolbox::AISRecord* record) {
    toolbox::AISArchivio archivio;
    if (!fnApriArchivioArea(archivio, -1, AREA_LAVORO, uo::tracciato2.nome, 1, 1, 0)) {
        base::Messaggio messaggio;
        messaggio.genere = base::GenereMessaggio::Errore;
        messaggio.testo = fmt::format("Errore <{}> in apertura archivio <{}>.",
                                      archivio.ErroreIsam(), uo::tracciato2.nome);
        messaggio.titolo = "Errore!!";
        base::servizioMessaggi().mostra(messaggio);
        return false;
    }
    toolbox::AISRecord unita(uo::tracciato2);
    unita.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    chiaveUnita(unita, codiceAzienda, codiceUnita, posizioneInps);
    for (int rc = unita.Requery(); rc == 0; rc = unita.MoveNext()) {
        if (unita.Campo(uo::UOP_TR.nome)->Valore() != "A" ||
            unita.Campo(uo::UOP_CODAZI.nome)->Intero() != codiceAzienda)
            return false;
        if (codiceUnita > 0 && unita.Campo(uo::UOP_PROGR.nome)->Intero() != codiceUnita)
            return false;
        if (unita.Campo(uo::UOP2_POSINPS.nome)->Intero() == posizioneInps) {
            if (record != nullptr) record->ImpostaBuffer(unita.Buffer());
            return true;
        }
    }
    return false;
}

int cFiltraUnitOp::OnRecordRead(toolbox::AISRecord& record) {
    std::string riga = record.Buffer();
    if (riga.size() < static_cast<std::size_t>(ru::RU_MATRICOLA.fine())) return 0;
    const bool produttiva = pds::posto(riga.data(), uo::UOP_PRODFLAG)[0] == 'S';
    if (AncheUnitProd && !produttiva) return 0;
    const int posizione = pds::intero(riga.data(), uo::UOP2_POSINPS);
    if (PosINPS > 0 && posizione != PosINPS) return 0;
    std::string tipo = produttiva ? "Unita' operativa e produttiva" : "Unita' operativa";
    pds::setTesto(riga.data(), ru::RU_TIPO_UNITA, tipo);
    pds::setTesto(riga.data(), ru::RU_MATRICOLA, matricolaPosizione(CodAzi, posizione));
    record.ImpostaBuffer(riga);
    return 1;
}

bool cVistaUniOper::conPosizione() {
    if (PosINPS <= 0) return false;
    if (fnEsisteUnitaPosizioneInps(static_cast<int16_t>(CodAzi), 0, PosINPS, nullptr)) return true;
    PosINPS = 0;
    return false;
}

int32_t cVistaUniOper::Show(int32_t& Codice) {
    if (inCorso_) return 0;
    inCorso_ = true;
    const bool posizione = conPosizione();
    std::string chiave(static_cast<std::size_t>(uo::tracciato.lunghezza), ' ');
    pds::posto(chiave.data(), uo::UOP_TR)[0] = 'A';
    pds::setIntero(chiave.data(), uo::UOP_CODAZI, CodAzi);
    pds::setIntero(chiave.data(), uo::UOP_PROGR, Codice);
    if (posizione) pds::setIntero(chiave.data(), uo::UOP2_POSINPS, PosINPS);
    cFiltraUnitOp filtro;
    filtro.AncheUnitProd = AncheUnitProd;
    filtro.CodAzi = static_cast<int16_t>(CodAzi);
    filtro.PosINPS = PosINPS;
    ui::VistaTabella vista;
    vista.ImpostaFiltro(&filtro);
    const char* archivio = posizione ? "unitop2" : "unitop";
    if (vista.Mostra(posizione ? "lavuniv2" : "lavuniv1", percorsoUnita(archivio), chiave, "", 1) ==
        0)
        Codice = pds::intero(chiave.data(), uo::UOP_PROGR);
    inCorso_ = false;
    return 0;
}

bool cVistaUniOper::ValidazioneValoreEx(int32_t lCodice, std::string& sDescrizione) {
    const bool posizione = conPosizione();
    const pds::Tracciato& tracciato = posizione ? uo::tracciato2 : uo::tracciato;
    toolbox::AISArchivio archivio;
    if (!archivio.OpenTable(percorsoUnita(std::string(tracciato.nome).c_str()), 1, 1, 0))
        return false;
    toolbox::AISRecord unita(tracciato);
    unita.ImpostaNumeroArchivio(archivio.NumeroArchivio());
    chiaveUnita(unita, CodAzi, lCodice, PosINPS);
    if (unita.Reposition() != 0) return false;
    if (unita.Campo(uo::UOP_PRODFLAG.nome)->Valore() != "S" && AncheUnitProd) return false;
    sDescrizione = unita.Campo(uo::UOP_DESCR.nome)->Valore();
    return true;
}

}  // namespace kal::desk
