/*
 * Pairs layout 24 of "UniArc01" with the XmlFIL record description in a namespace-scope constant.
 */
#include "platform/descriptors/uniarc01/file_xml.hpp"

#include "platform/descriptors/insiemi_descrittori.hpp"

namespace kal::pds::uniarc01 {

namespace {

const RegistrazioneLayout registrazioneFileXml{"UniArc01", file_xml::LAYOUT, file_xml::tracciato};

}  // namespace

}  // namespace kal::pds::uniarc01
