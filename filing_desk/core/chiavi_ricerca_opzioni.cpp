#include "filing_desk/core/chiavi_ricerca_opzioni.hpp"

#include <string_view>

#include "filing_desk/core/posizioni_agricole.hpp"
#include "platform/descriptors/campi.hpp"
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

// Copies the bytes of a record field into an option field, unchanged; the option's length cuts
// or pads them (a one-character option takes the field's first character).
void prendi(const std::string& scelto, const pds::Campo& campo, toolbox::AISRecord& opzioni,
            const char* nome) {
    toolbox::RecordField* f = opzioni.Campo(nome);
    if (f == nullptr || scelto.size() < static_cast<std::size_t>(campo.fine())) return;
    std::string valore(pds::testo(scelto, campo));
    valore.resize(static_cast<std::size_t>(f->Lunghezza()), f->Tipo() == 0 ? ' ' : '\0');
    if (f->Tipo() == 0)
        f->ImpostaValore(valore);
    else
        f->ImpostaIntero(isam::ldint(valore.data()));
}

}  // namespace

std::string fnChiaveRicercaMese(const toolbox::AISRecord& opzioni) {
    std::string chiave = chiaveVuota();
    pds::setTesto(chiave, pds::mtele::MT_MESE, grezzo(opzioni, "TMPMESE", 2));
    pds::setTesto(chiave, pds::mtele::MT_ANNO, grezzo(opzioni, "TMPANNO", 2));
    return chiave;
}

void sbSceltaMese(const std::string& scelto, toolbox::AISRecord& opzioni) {
    prendi(scelto, pds::mtele::MT_MESE, opzioni, "TMPMESE");
    prendi(scelto, pds::mtele::MT_TIPO, opzioni, "SELEZIONEVISTA_TIPO");
    prendi(scelto, pds::mtele::MT_POSIZIONE, opzioni, "SELEZIONEVISTA_MATRICOLA");
}

std::string fnChiaveRicercaAtele(const toolbox::AISRecord& opzioni, int32_t codiceAzienda) {
    std::string chiave = chiaveVuota();
    pds::setTesto(chiave, pds::atele::AT_TIPO, "A");
    pds::setTesto(chiave, pds::atele::AT_ANNO, grezzo(opzioni, "TMPANNO", 2));
    pds::setTesto(chiave, pds::atele::AT_MESE, grezzo(opzioni, "TMPMESE", 2));
    pds::setIntero(chiave, pds::atele::AT_DITTA, codiceAzienda);
    pds::setTesto(chiave, pds::atele::AT_POSIZIONE, grezzo(opzioni, "TMPINPS", 10));
    // The start of the description the list's line filler writes after the record.
    chiave.replace(pds::atele::tracciato.lunghezza, 10, std::string(10, ' '));
    return chiave;
}

std::string fnChiaveRicercaInps(const toolbox::AISRecord& opzioni, int32_t codiceAzienda) {
    std::string chiave = chiaveVuota();
    pds::setTesto(chiave, pds::inps::IN_TIPO, "A");
    pds::setIntero(chiave, pds::inps::IN_DITTA, codiceAzienda);
    pds::setIntero(chiave, pds::inps::IN_NUMERO, 0);
    pds::setTesto(chiave, pds::inps::IN_CODICE, grezzo(opzioni, "TMPINPS", 10));
    return chiave;
}

std::string fnChiaveRicercaPosAgr(int32_t codiceAzienda) {
    std::string chiave = chiaveVuota();
    pds::setTesto(chiave, pa::PA_TIPO, "A");
    pds::setIntero(chiave, pa::PA_DITTA, codiceAzienda);
    pds::setIntero(chiave, pa::PA_POSIZIONE, 0);
    return chiave;
}

std::string fnChiaveRicercaPosEnp(const toolbox::AISRecord& opzioni, int32_t codiceAzienda) {
    std::string chiave = chiaveVuota();
    pds::setTesto(chiave, pe::PE_TIPO, "A");
    pds::setIntero(chiave, pe::PE_DITTA, codiceAzienda);
    pds::setIntero(chiave, pe::PE_CODICE, 0);
    pds::setTesto(chiave, pe::PE_POSIZIONE, grezzo(opzioni, "TMPINPS", 10));
    return chiave;
}

void sbSceltaAtele(const std::string& scelto, toolbox::AISRecord& opzioni) {
    prendi(scelto, pds::atele::AT_POSIZIONE, opzioni, "TMPINPS");
}

void sbSceltaInps(const std::string& scelto, toolbox::AISRecord& opzioni) {
    prendi(scelto, pds::inps::IN_CODICE, opzioni, "TMPINPS");
}

void sbSceltaPosAgr(const std::string& scelto, toolbox::AISRecord& opzioni) {
    if (toolbox::RecordField* f = opzioni.Campo("TMPINPS"))
        f->ImpostaValore(fnCidaDaPosizioneAgricola(scelto));
}

void sbSceltaPosEnp(const std::string& scelto, toolbox::AISRecord& opzioni) {
    prendi(scelto, pe::PE_POSIZIONE, opzioni, "TMPINPS");
}

std::string fnChiaveRicercaCed(const toolbox::AISRecord& opzioni) {
    std::string chiave = chiaveVuota();
    pds::setTesto(chiave, pds::ced::CED_TIPO, "ced ");
    pds::setIntero(chiave, pds::ced::CED_ANNO, 0);
    pds::setIntero(chiave, pds::ced::CED_MESE, 0);
    pds::setTesto(chiave, pds::ced::CED_CODICE_MITTENTE, grezzo(opzioni, "TMPRINAI", 2));
    pds::setIntero(chiave, pds::ced::CED_512, 0);
    return chiave;
}

void sbSceltaCed(const std::string& scelto, toolbox::AISRecord& opzioni) {
    prendi(scelto, pds::ced::CED_CODICE_MITTENTE, opzioni, "TMPRINAI");
}

}  // namespace kal::desk
