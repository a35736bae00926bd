// The options of an unattended run: the options file (the image of one options record) and the
// fields given on the command line, over any bytes. An image of another length is refused with the
// file named; one of the record's length is the record, whose fields all read; a field the record
// does not have, or a value its field refuses, is refused by name. The look-up keys of the options
// page are made of the record's bytes, and the values chosen in the look-ups go back into it.
//
// The first byte chooses: even, the rest is the options file, also tried at the record's length;
// odd, the rest is lines "FIELD=value" given as command-line fields.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "apps/desk/opzioni_opk.hpp"
#include "filing_desk/core/chiavi_ricerca_opzioni.hpp"
#include "fuzz/cartella_fuzz.hpp"
#include "platform/toolbox/ais_record.hpp"
#include "platform/toolbox/pds_descrittore.hpp"

namespace {

const std::filesystem::path& cartella() {
    return kal_fuzz::cartellaPrivata("opzioni");
}

using kal_fuzz::fallisci;

// Every field of the record read from the image.
void leggiCampi(const std::string& immagine) {
    kal::toolbox::PdsDescrittore pds;
    if (!pds.ApriDescrittore("lavmente")) fallisci("the options' descriptor does not open");
    auto record = pds.RecordVuoto(0);
    record->ImpostaBuffer(immagine);
    if (record->Buffer() != immagine) fallisci("the options record is not its image");
    for (int i = 0; i < record->NumeroCampi(); ++i) {
        const kal::toolbox::RecordField* campo = record->Campo(i);
        (void)campo->Valore();
        (void)campo->Intero();
    }
    // The options page's look-up lists start from keys made of the options' bytes, and take
    // their values back from the record chosen (here the image itself, bytes of an archive).
    namespace d = kal::desk;
    for (const std::string& chiave :
         {d::fnChiaveRicercaMese(*record), d::fnChiaveRicercaAtele(*record, 1),
          d::fnChiaveRicercaInps(*record, 1), d::fnChiaveRicercaPosAgr(1),
          d::fnChiaveRicercaPosEnp(*record, 1), d::fnChiaveRicercaCed(*record)})
        if (chiave.size() != d::LUNGHEZZA_CHIAVE_RICERCA)
            fallisci("a look-up key of another length");
    for (const std::string& scelto : {immagine, immagine.substr(0, immagine.size() / 3)}) {
        d::sbSceltaMese(scelto, *record);
        d::sbSceltaAtele(scelto, *record);
        d::sbSceltaInps(scelto, *record);
        d::sbSceltaPosAgr(scelto, *record);
        d::sbSceltaPosEnp(scelto, *record);
        d::sbSceltaCed(scelto, *record);
    }
}

size_t lunghezzaRecord() {
    static const size_t n = [] {
        kal::toolbox::PdsDescrittore pds;
        if (!pds.ApriDescrittore("lavmente")) fallisci("the options' descriptor does not open");
        return pds.RecordVuoto(0)->Buffer().size();
    }();
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    if (dimensione == 0) return 0;
    const std::string_view resto(reinterpret_cast<const char*>(dati) + 1, dimensione - 1);
    kal::desk_host::RigaComando riga;
    riga.modo = kal::desk_host::ModoHost::Opk;
    std::string errore;
    if ((dati[0] & 1) == 0) {
        riga.fileOpzioni = (cartella() / "opzioni.bin").string();
        for (const std::string& immagine :
             {std::string(resto),
              std::string(resto).append(lunghezzaRecord(), ' ').substr(0, lunghezzaRecord())}) {
            {
                std::ofstream out(riga.fileOpzioni, std::ios::binary | std::ios::trunc);
                out << immagine;
            }
            errore.clear();
            const auto buffer = kal::desk_host::fnBufferOpzioni(riga, errore);
            if (!buffer) {
                if (immagine.size() == lunghezzaRecord())
                    fallisci("an image of the record is refused");
                if (errore.find(riga.fileOpzioni) == std::string::npos)
                    fallisci("a refused options file is not named");
                continue;
            }
            if (*buffer != immagine) fallisci("the options record is not the file's bytes");
            leggiCampi(*buffer);
        }
        return 0;
    }
    for (size_t inizio = 0; inizio < resto.size() && riga.campi.size() < 64;) {
        size_t fine = resto.find('\n', inizio);
        if (fine == std::string_view::npos) fine = resto.size();
        const std::string_view voce = resto.substr(inizio, fine - inizio);
        const size_t uguale = voce.find('=');
        if (uguale != std::string_view::npos)
            riga.campi.emplace_back(std::string(voce.substr(0, uguale)),
                                    std::string(voce.substr(uguale + 1)));
        inizio = fine + 1;
    }
    const auto buffer = kal::desk_host::fnBufferOpzioni(riga, errore);
    if (!buffer) {
        if (errore.empty()) fallisci("options refused without a reason");
        return 0;
    }
    if (buffer->size() != lunghezzaRecord()) fallisci("an options record of another length");
    leggiCampi(*buffer);
    return 0;
}
