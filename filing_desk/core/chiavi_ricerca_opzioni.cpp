#include "filing_desk/core/chiavi_ricerca_opzioni.hpp"

#include <string_view>

#include "filing_desk/core/posizioni_agricole.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/ced.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/posagr.hpp"
#include "platform/descriptors/pag/posent.hpp"
#include "platform/isam/campi.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/campo_record.hpp"

namespace kal::desk {

namespace {

namespace pa = pds::posagr;
// The labour area's ENPALS positions have the layout of the entity positions: kind "A", company,
// position number, the position's code at 65.
namespace pe = pds::posent;

std::string chiaveVuota() {
    return std::string(LUNGHEZZA_CHIAVE_RICERCA, ' ');
}

// The stored bytes of an option field; blanks of its length when the record lacks it.
std::string grezzo(const toolbox::AISRecord& opzioni, const char* nome, std::size_t lunghezza) {
    const toolbox::RecordField* f = opzioni.Campo(nome);
    if (f == nullptr) return std::string(lunghezza, ' ');
    return opzioni.Buffer().substr(static_cast<std::size_t>(f->Offset()),
                                   static_cast<std::size_t>(f->Lunghezza()));
}

void metti(std::string& chiave, std::size_t offset, std::string_view valore) {
    chiave.replace(offset, valore.size(), valore);
}

void mettiIntero(std::string& chiave, std::size_t offset, int valore) {
    isam::stint(valore, chiave.data() + offset);
}

// Copies bytes of the chosen record into an option field, unchanged.
void prendi(const std::string& scelto, std::size_t offset, std::size_t lunghezza,
            toolbox::AISRecord& opzioni, const char* nome) {
    toolbox::RecordField* f = opzioni.Campo(nome);
    if (f == nullptr || scelto.size() < offset + lunghezza) return;
    std::string valore = scelto.substr(offset, lunghezza);
    valore.resize(static_cast<std::size_t>(f->Lunghezza()), f->Tipo() == 0 ? ' ' : '\0');
    if (f->Tipo() == 0)
        f->ImpostaValore(valore);
    else
        f->ImpostaIntero(isam::ldint(valore.data()));
}

}  // namespace

std::string fnChiaveRicercaMese(const toolbox::AISRecord& opzioni) {
    std::string chiave = chiaveVuota();
    metti(chiave, pds::mtele::MT_MESE.offset, grezzo(opzioni, "TMPMESE", 2));
    metti(chiave, pds::mtele::MT_ANNO.offset, grezzo(opzioni, "TMPANNO", 2));
    return chiave;
}

void sbSceltaMese(const std::string& scelto, toolbox::AISRecord& opzioni) {
    prendi(scelto, pds::mtele::MT_MESE.offset, 2, opzioni, "TMPMESE");
    prendi(scelto, pds::mtele::MT_TIPO.offset, 1, opzioni, "SELEZIONEVISTA_TIPO");
    prendi(scelto, pds::mtele::MT_POSIZIONE.offset, 10, opzioni, "SELEZIONEVISTA_MATRICOLA");
}

std::string fnChiaveRicercaAtele(const toolbox::AISRecord& opzioni, int32_t codiceAzienda) {
    std::string chiave = chiaveVuota();
    metti(chiave, pds::atele::AT_TIPO.offset, "A");
    metti(chiave, pds::atele::AT_ANNO.offset, grezzo(opzioni, "TMPANNO", 2));
    metti(chiave, pds::atele::AT_MESE.offset, grezzo(opzioni, "TMPMESE", 2));
    mettiIntero(chiave, pds::atele::AT_DITTA.offset, codiceAzienda);
    metti(chiave, pds::atele::AT_POSIZIONE.offset, grezzo(opzioni, "TMPINPS", 10));
    // The start of the description the list's line filler writes after the record.
    metti(chiave, pds::atele::tracciato.lunghezza, std::string(10, ' '));
    return chiave;
}

std::string fnChiaveRicercaInps(const toolbox::AISRecord& opzioni, int32_t codiceAzienda) {
    std::string chiave = chiaveVuota();
    metti(chiave, pds::inps::IN_TIPO.offset, "A");
    mettiIntero(chiave, pds::inps::IN_DITTA.offset, codiceAzienda);
    mettiIntero(chiave, pds::inps::IN_NUMERO.offset, 0);
    metti(chiave, pds::inps::IN_CODICE.offset, grezzo(opzioni, "TMPINPS", 10));
    return chiave;
}

std::string fnChiaveRicercaPosAgr(int32_t codiceAzienda) {
    std::string chiave = chiaveVuota();
    metti(chiave, pa::PA_TIPO.offset, "A");
    mettiIntero(chiave, pa::PA_DITTA.offset, codiceAzienda);
    mettiIntero(chiave, pa::PA_POSIZIONE.offset, 0);
    return chiave;
}

std::string fnChiaveRicercaPosEnp(const toolbox::AISRecord& opzioni, int32_t codiceAzienda) {
    std::string chiave = chiaveVuota();
    metti(chiave, pe::PE_TIPO.offset, "A");
    mettiIntero(chiave, pe::PE_DITTA.offset, codiceAzienda);
    mettiIntero(chiave, pe::PE_CODICE.offset, 0);
    metti(chiave, pe::PE_POSIZIONE.offset, grezzo(opzioni, "TMPINPS", 10));
    return chiave;
}

void sbSceltaAtele(const std::string& scelto, toolbox::AISRecord& opzioni) {
    prendi(scelto, pds::atele::AT_POSIZIONE.offset, 10, opzioni, "TMPINPS");
}

void sbSceltaInps(const std::string& scelto, toolbox::AISRecord& opzioni) {
    prendi(scelto, pds::inps::IN_CODICE.offset, 10, opzioni, "TMPINPS");
}

void sbSceltaPosAgr(const std::string& scelto, toolbox::AISRecord& opzioni) {
    if (toolbox::RecordField* f = opzioni.Campo("TMPINPS"))
        f->ImpostaValore(fnCidaDaPosizioneAgricola(scelto));
}

void sbSceltaPosEnp(const std::string& scelto, toolbox::AISRecord& opzioni) {
    prendi(scelto, pe::PE_POSIZIONE.offset, pe::PE_POSIZIONE.lunghezza, opzioni, "TMPINPS");
}

std::string fnChiaveRicercaCed(const toolbox::AISRecord& opzioni) {
    std::string chiave = chiaveVuota();
    metti(chiave, pds::ced::CED_TIPO.offset, "ced ");
    mettiIntero(chiave, pds::ced::CED_ANNO.offset, 0);
    mettiIntero(chiave, pds::ced::CED_MESE.offset, 0);
    metti(chiave, pds::ced::CED_CODICE_MITTENTE.offset, grezzo(opzioni, "TMPRINAI", 2));
    mettiIntero(chiave, pds::ced::CED_512.offset, 0);
    return chiave;
}

void sbSceltaCed(const std::string& scelto, toolbox::AISRecord& opzioni) {
    prendi(scelto, pds::ced::CED_CODICE_MITTENTE.offset, 2, opzioni, "TMPRINAI");
}

}  // namespace kal::desk
