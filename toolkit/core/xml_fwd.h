#pragma once

namespace rapidxml {

template<class Ch>
class xml_document;

} // namespace rapidxml
