#pragma once
// A print format (".eme"): the page, the section file and the record files the print callbacks
// name, and the areas with their texts and fields. Formats are plain text files of ours, one
// directive a line ("#" starts a comment; texts in double quotes, UTF-8):
//
//   PAGINA  11906 16838 680 567 680 567       page width and height, left, top, right, bottom
//                                             margins (twips)
//   SEZIONI QUAAZIST.SDT                      the section file (tells the callbacks which print
//                                             runs)
//   RECORD  LAVATELE.REC testata_quadratura   a record file and the catalogue layout of its record
//   STRATO  LAVATELE.REC atele 0              a further layout read inside that record at an offset
//   AREA    DEA 3 900                         an area: name, kind, height (twips)
//   AREA    PPB 4 300 UNAVOLTA LAVATELE.REC   an area printed once for each record the print
//                                             sets into that record file: asked again before
//                                             the next record, it prints nothing
//   TESTO   0 0 4000 240 9G "Quadratura"      a fixed text of the last area: left, top, width,
//                                             height, style, text
//   CAMPO   4000 0 1400 240 8D LAVATELE.REC:ATDADATQUADEB "#.##0,00" "#.##0"
//                                             a field: its source, primary and secondary masks
//   CAMPO   0 0 1000 240 8 @MESE_DA           a job field: the text comes from the owner
//   CAMPO   0 0 3000 240 8 @COGN_NOME LAVTMPST.REC:T14_NOME
//                                             a job field that the owner is handed with the
//                                             record field's value, to keep or change
//   CAMPO   9000 0 1500 240 8D #PAGINA        the page number
//   LINEA   0 260 10546                       a rule: left, top, width
//
// Style: the point size, then G (bold), D (right-aligned) or C (centred). Masks: see
// fnApplicaMaschera.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptors/tracciato.hpp"

namespace kal::ui {

enum class Allineamento { Sinistra, Destra, Centro };

struct StileTesto {
    int punti = 8;
    bool grassetto = false;
    Allineamento allineamento = Allineamento::Sinistra;
};

enum class TipoVoce { Testo, Campo, CampoLavoro, NumeroPagina, Linea };

// One text, field or rule of an area, placed in twips from the area's top left corner.
struct VoceArea {
    TipoVoce tipo = TipoVoce::Testo;
    int x = 0, y = 0, larghezza = 0, altezza = 0;
    StileTesto stile;
    std::string testo;       // fixed text (UTF-8), or the job field's name
    std::string fileRecord;  // the record file of a field (or of a job field's value)
    const pds::Campo* campo = nullptr;
    int base = 0;  // the offset of the field's layout inside the record
    std::string maschera;
    std::string mascheraSecondaria;
};

// A record file: its layouts, each at its offset inside the record.
struct StratoRecord {
    const pds::Tracciato* tracciato;
    int base;
};
struct DefinizioneRecord {
    std::string nome;
    int lunghezza = 0;
    std::vector<StratoRecord> strati;
};

struct DefinizioneArea {
    std::string nome;
    int tipo = 0;
    int altezza = 0;
    std::vector<VoceArea> voci;
    // The record file whose every record the area shows once; empty for an area printed each
    // time it is asked for.
    std::string unaVoltaPerRecord;
};

struct DefinizionePagina {
    int larghezza = 11906, altezza = 16838;  // A4
    int sinistro = 567, superiore = 567, destro = 567, inferiore = 567;
};

struct FormatoStampa {
    std::string percorso;
    DefinizionePagina pagina;
    std::string fileSezioni;
    std::vector<DefinizioneRecord> record;
    std::vector<DefinizioneArea> aree;
};

// Reads a format file; empty, with the line and the reason in `errore`, when it cannot be read
// or a line is not understood (an unknown layout or field included).
std::optional<FormatoStampa> fnLeggiFormatoStampa(const std::string& percorso, std::string& errore);

// The value of a field of a record image as the print shows it, through its mask. Texts are
// shown without trailing blanks, CP1252 turned into UTF-8. Numbers (integers and decimals): a mask
// of "#", "0", "." and "," gives the decimals after ",", thousands separated by "." when the mask
// has one, and a blank for zero when the digit before "," (or the last one) is "#"; without a mask
// decimals show 2 decimals with thousands, integers as they are. Dates: "GG/MM/AAAA" (the default),
// "MM/AAAA" or "AAAA"; no date is a blank.
std::string fnValoreCampoStampa(const char* record, int lunghezzaRecord, const pds::Campo& campo,
                                int base, std::string_view maschera);

}  // namespace kal::ui
