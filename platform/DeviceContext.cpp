/*
 * Keeps a QPainter open on one paint device for the object's lifetime.
 */
#include "platform/DeviceContext.h"
#include <QPainter>
DeviceContext::DeviceContext(QPaintDevice& device) : m_painter(new QPainter(&device)) { }
DeviceContext::~DeviceContext() { delete m_painter; }
